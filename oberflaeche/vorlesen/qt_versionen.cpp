#include "oberflaeche/vorlesen/qt_versionen.h"

#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/vorlesen/sprechen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt 6.8 carries announcements to the screen reader itself.
void ansage_senden(QWidget* fenster, const QString& text)
{
    QAccessibleAnnouncementEvent ansage(fenster, text);
    ansage.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&ansage);
}

void ansagen_einrichten() {}

void auswahl_verfolgen(Auswahlliste*) {}

#else

#include <QAccessibleWidget>
#include <QTimer>
#include <utility>

namespace {

// Before Qt 6.8 an announcement is an object of the role notification that
// appears in the window, which a screen reader speaks as it appears. Each
// text gets an object of its own, named before it is shown: a screen
// reader that reads an object late reads the text it appeared with.
const QString ansage_name = QStringLiteral("vorlesen_ansage");

class Ansage : public QWidget {
public:
    Ansage(QWidget* fenster, QString text) : QWidget(fenster), text_(std::move(text))
    {
        setObjectName(ansage_name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Its text is its name from the start: a name set on the widget would be
// told as a change of it.
class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(Ansage* ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}

    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name ? static_cast<const Ansage*>(widget())->text() : QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* ansage_zugang(const QString& klasse, QObject* objekt)
{
    const bool ansage = klasse == QLatin1String("QWidget") && objekt->objectName() == ansage_name;
    return ansage ? new AnsageZugang(static_cast<Ansage*>(objekt)) : nullptr;
}

// An object stays while a screen reader may still read it, then goes.
constexpr int ansage_lebt_ms = 3000;

}  // namespace

void ansage_senden(QWidget* fenster, const QString& text)
{
    auto* ansage = new Ansage(fenster, text);
    ansage->show();
    QTimer::singleShot(ansage_lebt_ms, ansage, &QObject::deleteLater);
}

void ansagen_einrichten()
{
    QAccessible::installFactory(ansage_zugang);
}

void auswahl_verfolgen(Auswahlliste* liste)
{
    QObject::connect(liste, &QComboBox::currentTextChanged, liste, [liste](const QString& wahl) {
        if (liste->hasFocus() && !liste->offene_liste()->isVisible())
            sprechen(liste->window(), wahl);
    });
}

#endif
