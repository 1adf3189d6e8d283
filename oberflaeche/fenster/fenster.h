#pragma once

#include "oberflaeche/grundlagen/ereignis.h"

#include <QMainWindow>
#include <string_view>

class QAction;
class QEventLoop;
class QMenu;
class Menuetasten;
class Schaltflaeche;

// A window of the program. Controls are placed in `innen()`, the client area
// below the menu bar, whose size is set in twips. Load is the constructor of
// the derived window; Activate runs when the window is first shown and again
// when a modal window that it opened has closed.
class Fenster : public QMainWindow {
    Q_OBJECT

public:
    // In twips.
    struct Groesse {
        int breite;
        int hoehe;
    };

    enum class Rand {
        fest,    // not resizable, minimise button, no maximise button
        dialog,  // resizable, neither minimise nor maximise button
    };

    Fenster(QWidget* eigentuemer, const QString& name, std::string_view titel, Rand rand);

    QWidget* innen() const { return innen_; }

    // fenster.cpp: the window, its size, and showing it.

    // The outer size as the layouts give it: border, caption and menu bar
    // take 90 twips of the width and 625 of the height, the rest is client area.
    // What the client area leaves out is hidden behind its compact edge
    // (kompakter_rand.h).
    void setze_aussengroesse(Groesse aussen);
    void setze_innengroesse(Groesse innen);

    void beim_aktivieren(Handler handler);
    void aktivieren();

    // Shown centred on the screen.
    void zeigen();
    // Returns once the window has been closed.
    void modal_zeigen();

    // fenstermenue.cpp: the menu bar, also by keyboard (menuetasten.h).
    QMenu* menue(const QString& name, std::string_view titel);
    QAction* menueeintrag(QMenu* menue, const QString& name, std::string_view titel, Handler handler);
    // An item on the bar itself that acts when clicked.
    QAction* menueleisteneintrag(const QString& name, std::string_view titel, Handler handler);

    // fenstertasten.cpp: Enter presses the default button unless another
    // button has the focus; Esc presses the cancel button.
    void setze_standardknopf(Schaltflaeche* knopf);
    void setze_abbruchknopf(Schaltflaeche* knopf);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;  // fenstertasten.cpp
    void closeEvent(QCloseEvent* ereignis) override;   // fenster.cpp: ends the modal loop

private:
    QAction* eintrag_verbinden(QAction* eintrag, const QString& name, Handler handler);

    QWidget* innen_;
    Schaltflaeche* standardknopf_ = nullptr;
    Schaltflaeche* abbruchknopf_ = nullptr;
    // Made with the first item, so that a window without a menu gets no bar.
    Menuetasten* menuetasten_ = nullptr;
    Handler aktiviert_;
    QEventLoop* modale_schleife_ = nullptr;
    bool gezeigt_ = false;
};

// Creates the window anew, shows it modally and discards it on closing; the
// owner is then active again and runs its Activate.
template <class F>
void modal_oeffnen(Fenster& eigentuemer)
{
    {
        F fenster(&eigentuemer);
        fenster.modal_zeigen();
    }
    eigentuemer.aktivieren();
}
