/*
 * Hands the address to whichever object dienste() currently returns; the window goes unused.
 */
#include "info_fenster/zeitfuchs_modul.h"

#include "oberflaeche/grundlagen/dienste.h"

namespace Zeitfuchs_Modul {

std::string fehlertext;

void shell_oeffnen(const QWidget& /*fenster*/, std::string_view adresse)
{
    dienste().adresse_oeffnen(adresse);
}

}  // namespace Zeitfuchs_Modul
