#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <string>
#include <string_view>

// A drop-down list whose items can be picked, never typed. Its face is a
// white field with the arrow button beside it, as is its open list.
class Auswahlliste : public QComboBox {
    Q_OBJECT

public:
    Auswahlliste(QWidget* eltern, const QString& name, const Ort& ort);

    void hinzufuegen(std::string_view eintrag);
    std::string gewaehlter_text() const;
    // The list that opens, made when first asked for.
    QAbstractItemView* offene_liste() const;
    void showPopup() override;

protected:
    void childEvent(QChildEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
};
