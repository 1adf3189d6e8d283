#pragma once

#include "oberflaeche/fenster/dialog.h"

class Bezeichnung;
class Schaltflaeche;

// The about window: the maker, and how to reach them by post, telephone,
// e-mail and web.
class Zeitfuchs_Info_Form : public Dialog {
    Q_OBJECT

public:
    explicit Zeitfuchs_Info_Form(QWidget* eigentuemer);

private:
    void steuerelemente_anlegen();

    void Info_c_ok_Click();
    void i_l_email_Click();
    void i_l_homepage_Click();

    Bezeichnung* i_l_email = nullptr;
    Bezeichnung* i_l_homepage = nullptr;
    Schaltflaeche* Info_c_ok = nullptr;
};
