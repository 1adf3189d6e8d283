#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QDialog>
#include <string_view>

// A window that answers the window that opened it. Qt's dialog does the work:
// modality with exec(), Esc and the close box with reject(). What is the
// program's own: the border (a title and the close box, no minimise or
// maximise button), a client area sized in twips, and its place at the centre
// of the screen.
class Dialog : public QDialog {
    Q_OBJECT

public:
    Dialog(QWidget* eigentuemer, const QString& name, std::string_view titel, Groesse innen);
};
