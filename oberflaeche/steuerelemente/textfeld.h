#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QLineEdit>
#include <string>
#include <string_view>

// A one-line text box. Change is raised by every edit and by a set from code
// that changes the text, at once and nested inside the set; a set of the same
// text raises nothing. The user can type or paste at most `hoechstlaenge`
// characters, while a longer text that the program sets stays whole.
class Textfeld : public QLineEdit {
    Q_OBJECT

public:
    Textfeld(QWidget* eltern, const QString& name, int hoechstlaenge, const Ort& ort);

    void setze_text(std::string_view text);
    std::string text_wert() const;
    void markiere(int anfang, int laenge);
    int hoechstlaenge() const { return hoechstlaenge_; }

signals:
    // Change.
    void geaendert();
    // Once Qt has reported the new focus (focusInEvent).
    void fokus_erhalten();
    // Release of the left button.
    void geklickt();

protected:
    void focusInEvent(QFocusEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    class Laengengrenze;

    void text_geaendert();

    int hoechstlaenge_;
    Laengengrenze* grenze_;
    // The text the Change handler last saw.
    QString gemeldet_;
};
