#include "oberflaeche/grundlagen/dienste.h"

#include "datum/fehler.h"
#include "oberflaeche/grundlagen/text.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

namespace {

// Not owned: whoever installs an object keeps it alive until it is replaced or reset with nullptr.
Dienste* eingesetzte_dienste = nullptr;

constexpr std::int32_t zwischenablage_nicht_beschreibbar = 521;

QString zeilen(std::string_view text)
{
    QString t = qt_text(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

}  // namespace

Dienste& dienste()
{
    static DesktopDienste desktop;
    return eingesetzte_dienste != nullptr ? *eingesetzte_dienste : desktop;
}

void dienste_setzen(Dienste* neue)
{
    eingesetzte_dienste = neue;
}

void DesktopDienste::meldung(std::string_view text, Symbol symbol)
{
    QMessageBox box(symbol == Symbol::information ? QMessageBox::Information : QMessageBox::NoIcon,
                    QStringLiteral("Zeitfuchs"), zeilen(text), QMessageBox::Ok, QApplication::activeWindow());
    // Left to itself, Qt guesses the format and would render text that looks like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DesktopDienste::zwischenablage_leeren()
{
    QGuiApplication::clipboard()->clear();
}

void DesktopDienste::zwischenablage_setzen(std::string_view text)
{
    // Qt reports no failure; a clipboard that does not hold the text
    // afterwards was not written.
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setText(qt_text(text));
    if (ablage->text() != qt_text(text))
        throw Fehler(zwischenablage_nicht_beschreibbar, "Die Zwischenablage lässt sich nicht beschreiben.");
}

std::string DesktopDienste::zwischenablage_text()
{
    return std_text(QGuiApplication::clipboard()->text());
}

void DesktopDienste::beschaeftigt(bool an)
{
    // Qt stacks override cursors, so a repeated request is dropped: two switch-ons push one
    // cursor, and a single switch-off removes it.
    if (an == beschaeftigt_)
        return;
    beschaeftigt_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void DesktopDienste::beenden()
{
    QCoreApplication::exit(0);
}
