#include "oberflaeche/plattform/plattform.h"

#include <windows.h>

namespace {

// The handle a console program would write to: the one the program was
// given (a console, a file, a pipe), else the console of the program that
// started it; none when it was started from the desktop.
HANDLE ausgabe(bool fehler)
{
    const DWORD welche = fehler ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    const HANDLE gegeben = GetStdHandle(welche);
    if (gegeben != nullptr && gegeben != INVALID_HANDLE_VALUE)
        return gegeben;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return nullptr;
    const HANDLE konsole = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    return konsole == INVALID_HANDLE_VALUE ? nullptr : konsole;
}

}  // namespace

std::span<const Schriftzwilling> schriftzwillinge()
{
    // "MS Sans Serif" and "Courier" are Windows' bitmap fonts, which Qt's
    // DirectWrite font engine cannot draw; their TrueType twins have the same
    // metrics. "Times New Roman" is Windows' own; Arial has Liberation Sans's
    // metrics.
    static constexpr Schriftzwilling zwillinge[] = {
        {"MS Sans Serif", "Microsoft Sans Serif"},
        {"Courier", "Courier New"},
        {"Liberation Sans", "Arial"},
    };
    return zwillinge;
}

QByteArray plattform_ohne_wahl()
{
    return "windows";
}

bool braucht_anzeige(const QByteArray& plattform)
{
    return plattform == "windows";
}

QByteArray keine_anzeige(const QByteArrayList& wahl)
{
    const QByteArray angaben = wahl.isEmpty() ? QByteArray() : " (" + wahl.join(", ") + ')';
    return "Keine Anzeige erreichbar" + angaben + " - Zeitfuchs braucht einen Windows-Desktop.";
}

std::string_view plattformhilfe()
{
    return "  -platform NAME     die Qt-Plattform, sonst windows\n"
           "  -style NAME        der Qt-Stil der Fenster\n";
}

void mitteilen(std::string_view text, bool fehler)
{
    const QString breit = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const HANDLE ziel = ausgabe(fehler);
    DWORD modus = 0;
    DWORD geschrieben = 0;
    if (ziel != nullptr && GetConsoleMode(ziel, &modus)) {
        WriteConsoleW(ziel, breit.utf16(), static_cast<DWORD>(breit.size()), &geschrieben, nullptr);
    } else if (ziel != nullptr) {
        WriteFile(ziel, text.data(), static_cast<DWORD>(text.size()), &geschrieben, nullptr);
    } else {
        // Started from the desktop: a message box, as Windows programs answer.
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(breit.trimmed().utf16()), L"Zeitfuchs",
                    MB_OK | (fehler ? MB_ICONERROR : MB_ICONINFORMATION));
    }
}
