#pragma once

#include "oberflaeche/fenster/dialog.h"

#include <array>
#include <cstddef>

class Bezeichnung;
class Schaltflaeche;
class Textbereich;

// The maker's other programs: for each a title, a description and a link to
// its installer.
class Zeitfuchs_Produkte_Form : public Dialog {
    Q_OBJECT

public:
    explicit Zeitfuchs_Produkte_Form(QWidget* eigentuemer);

private:
    static constexpr std::size_t anzahl = 3;

    void steuerelemente_anlegen();
    void ereignisse_verbinden();

    void Form_Load();
    void Info_c_ok_Click();
    void i_l_homepage_Click();
    void p_l_produktdown_Click(std::size_t index);

    Bezeichnung* i_l_homepage = nullptr;
    // p_l_produkt1down .. p_l_produkt3down and i_t_produkt1 .. i_t_produkt3.
    std::array<Bezeichnung*, anzahl> p_l_produktdown{};
    std::array<Textbereich*, anzahl> i_t_produkt{};
    Schaltflaeche* Info_c_ok = nullptr;
};
