// The window itself: its kind of border, its size, and showing it, also modally.
#include "oberflaeche/fenster/fenster.h"

#include "oberflaeche/fenster/kompakter_rand.h"
#include "oberflaeche/grundlagen/masse.h"
#include "oberflaeche/grundlagen/text.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>

namespace {

constexpr int randbreite = 90;
constexpr int titel_und_menuehoehe = 625;

Qt::WindowFlags fensterart(Fenster::Rand rand)
{
    const Qt::WindowFlags gemeinsam =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (rand == Fenster::Rand::fest)
        return Qt::Window | gemeinsam | Qt::WindowMinimizeButtonHint;
    return Qt::Dialog | gemeinsam;
}

}  // namespace

Fenster::Fenster(QWidget* eigentuemer, const QString& name, std::string_view titel, Rand rand)
    : QMainWindow(eigentuemer, fensterart(rand)), innen_(new QWidget(this))
{
    setObjectName(name);
    setWindowTitle(qt_text(titel));
    innen_->setObjectName(name + QStringLiteral("_innen"));
    setCentralWidget(innen_);
    if (rand == Rand::fest)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Fenster::setze_aussengroesse(Groesse aussen)
{
    setze_innengroesse({aussen.breite - randbreite, aussen.hoehe - titel_und_menuehoehe});
}

void Fenster::setze_innengroesse(Groesse innen)
{
    const QRect flaeche(0, 0, twips_zu_px(innen.breite), twips_zu_px(innen.hoehe));
    QWidget* fokus = focusWidget();
    innen_->setFixedSize(flaeche.size());
    kompakter_rand::ziehen(innen_, flaeche);
    kompakter_rand::fokus_weitergeben(this, fokus);
    // A window not yet shown takes its size when `zeigen` shows it.
    if (isVisible())
        adjustSize();
}

void Fenster::beim_aktivieren(Handler handler)
{
    aktiviert_ = std::move(handler);
}

void Fenster::aktivieren()
{
    if (aktiviert_)
        ereignis_ausfuehren(aktiviert_);
}

void Fenster::zeigen()
{
    adjustSize();
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    show();
    if (!gezeigt_) {
        gezeigt_ = true;
        aktivieren();
    }
}

void Fenster::modal_zeigen()
{
    setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    modale_schleife_ = &schleife;
    zeigen();
    if (isVisible())
        schleife.exec(QEventLoop::DialogExec);
    modale_schleife_ = nullptr;
}

void Fenster::closeEvent(QCloseEvent* ereignis)
{
    QMainWindow::closeEvent(ereignis);
    if (modale_schleife_ != nullptr)
        modale_schleife_->quit();
}
