#include "info_fenster/zeitfuchs_modul.h"

#include "oberflaeche/grundlagen/text.h"

#include <QDesktopServices>
#include <QUrl>

namespace Zeitfuchs_Modul {

std::string fehlertext;

// The address goes to the desktop as a URL, never into a command line.
void shell_oeffnen(const QWidget& /*fenster*/, std::string_view adresse)
{
    QDesktopServices::openUrl(QUrl(qt_text(adresse), QUrl::StrictMode));
}

}  // namespace Zeitfuchs_Modul
