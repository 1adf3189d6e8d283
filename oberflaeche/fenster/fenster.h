#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QList>
#include <QMainWindow>
#include <string_view>

class Schaltflaeche;

// The program's main window: a fixed border with a minimise button and no
// maximise button. Controls are placed in `innen()`, the client area below
// the menu bar, whose size is set in twips. Load is the constructor of the
// derived window; Activate runs when the window is first shown and again when
// a modal window that it opened has closed.
class Fenster : public QMainWindow {
    Q_OBJECT

public:
    Fenster(QWidget* eigentuemer, const QString& name, std::string_view titel);

    QWidget* innen() const { return innen_; }

    // The outer size as the layouts give it: border, caption and menu bar
    // take 90 twips of the width and 625 of the height, the rest is client area.
    void setze_aussengroesse(Groesse aussen);
    void setze_innengroesse(Groesse innen);
    // What only the larger size shows, as controls inside innen(): each is
    // shown while the client area holds it whole and hidden otherwise, so that
    // what it holds takes no focus and is not reported as showing. The focus
    // does not stay on a control taken away. What the program hides inside
    // them stays hidden, as Qt keeps it.
    void setze_erweiterung(QList<QWidget*> teile);

    void aktivieren();

    // Shown centred on the screen.
    void zeigen();

    // Qt gives a default and a cancel button only to a dialog. Here Enter
    // presses the default button unless another button has the focus, and Esc
    // presses the cancel button.
    void setze_standardknopf(Schaltflaeche* knopf);
    void setze_abbruchknopf(Schaltflaeche* knopf);

signals:
    // Activate.
    void aktiviert();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QWidget* innen_;
    QList<QWidget*> erweiterung_;
    Schaltflaeche* standardknopf_ = nullptr;
    Schaltflaeche* abbruchknopf_ = nullptr;
    bool gezeigt_ = false;
};

// Creates the dialog anew, shows it modally and discards it on closing; the
// owner is then active again and runs its Activate.
template <class F>
void modal_oeffnen(Fenster& eigentuemer)
{
    {
        F fenster(&eigentuemer);
        fenster.exec();
    }
    eigentuemer.aktivieren();
}
