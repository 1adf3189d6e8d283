#pragma once

#include <string>
#include <string_view>

class QWidget;

// What the information windows share.
namespace Zeitfuchs_Modul {

// The last failure the guarded handlers of these windows reported.
extern std::string fehlertext;

// The shell request "open" for an address, without parameters or working
// directory, made from `fenster`. Nothing of it but the address reaches the
// desktop: QDesktopServices has no owner window and no show command. Whether
// the desktop could open the address is not examined.
void shell_oeffnen(const QWidget& fenster, std::string_view adresse);

}  // namespace Zeitfuchs_Modul
