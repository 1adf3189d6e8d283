/*
 * Searches the platform's twin table by exact, case-sensitive name and falls back to the name
 * itself.
 */
#include "oberflaeche/plattform/plattform.h"

QString schriftfamilie(std::string_view familie)
{
    for (const Schriftzwilling& z : schriftzwillinge())
        if (z.name == familie)
            return QString::fromLatin1(z.familie);
    return QString::fromLatin1(familie.data(), static_cast<qsizetype>(familie.size()));
}
