/*
 * Routes messages, clipboard, busy cursor, links and program exit through one replaceable Dienste
 * object. Callers go through dienste(), which returns the object last set or, failing that, a
 * DesktopDienste created on first use.
 */
#include "oberflaeche/dienste.h"

#include "oberflaeche/text.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

Dienste* eingesetzte_dienste = nullptr;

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
    // The pointer is not owned, so the object must outlive its use; null brings the desktop
    // services back.
    eingesetzte_dienste = neue;
}

void DesktopDienste::meldung(std::string_view text, Symbol symbol)
{
    QMessageBox box(symbol == Symbol::information ? QMessageBox::Information : QMessageBox::NoIcon,
                    QStringLiteral("Zeitfuchs"), zeilen(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DesktopDienste::zwischenablage_leeren()
{
    QGuiApplication::clipboard()->clear();
}

void DesktopDienste::zwischenablage_setzen(std::string_view text)
{
    QGuiApplication::clipboard()->setText(qt_text(text));
}

void DesktopDienste::beschaeftigt(bool an)
{
    // Qt stacks override cursors. Ignoring a repeated state keeps one push to one pop, so on, on,
    // off restores the normal cursor.
    if (an == beschaeftigt_)
        return;
    beschaeftigt_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void DesktopDienste::adresse_oeffnen(std::string_view adresse)
{
    // The address goes to the desktop as a URL, never into a command line.
    QDesktopServices::openUrl(QUrl(qt_text(adresse), QUrl::StrictMode));
}

void DesktopDienste::beenden()
{
    // Only asks the event loop to end; the caller's code after this still runs.
    QCoreApplication::exit(0);
}
