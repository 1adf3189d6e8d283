#pragma once

// What a screen reader hears of the program's windows. Nothing here costs
// anything while no assistive technology listens: the program's accessible
// objects are built when one asks for them, and no accessibility event is
// sent before.
#include <QString>
#include <functional>
#include <string_view>

class QWidget;
class Rasterrahmen;

namespace vorlesen {

// Installs the program's accessible objects and its filter of accessibility
// events; each window calls it before it creates its controls.
void einrichten();

// Whether an assistive technology listens, or a test's listener.
bool aktiv();

// A test hears the announcements in place of a screen reader; while one is
// set, the program behaves as if a screen reader listened. nullptr ends it.
using Hoerer = std::function<void(const QString& ansage)>;
void hoerer_setzen(Hoerer hoerer);

// The name and description a screen reader gives a control. They reach the
// control's accessible object when an assistive technology first listens.
void benennen(QWidget* steuerelement, const QString& name);
void beschreiben(QWidget* steuerelement, const QString& beschreibung);

// The control's changes of value reach no screen reader: the window tells
// what they lead to (the date a scroll bar moves to, not its number).
void wert_verschweigen(QWidget* steuerelement);

// The focused control's value changed in place (a closed list stepped by
// the arrow keys): the screen reader says the new value. Orca reads no
// change of a focused list's value or text, so it is said as an
// announcement.
void wert_geaendert(QWidget* steuerelement, const QString& wert);

// Something changed that the screen reader reads from the control when asked
// (the selected day, a drop field's date): it hears of the change.
void zustand_geaendert(QWidget* steuerelement);
void name_geaendert(QWidget* steuerelement);

// The grid's current day changed: when the running event has ended, the
// screen reader reads it as it reads a control that takes the focus, if the
// grid has the focus and the day says something new.
void fokus_geaendert(Rasterrahmen* raster);

// Says `text` once, wherever the focus is, when the event that is running
// has ended: `worum` names what the text reports, and a later text about the
// same thing in the same event replaces the earlier one. Nothing appears on
// the screen.
void ansagen(QWidget* fenster, std::string_view worum, std::string_view text);
// The end of each outermost event, told by the event dispatch: now the
// screen reader hears what the event changed.
void ereignis_beendet();

// While one exists, changes of a text box's selection reach no screen
// reader: a focus change reports the box with its selection as a whole.
class Stille {
public:
    Stille();
    ~Stille();
    Stille(const Stille&) = delete;
    Stille& operator=(const Stille&) = delete;
};

}  // namespace vorlesen
