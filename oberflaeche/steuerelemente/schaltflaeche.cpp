#include "oberflaeche/steuerelemente/schaltflaeche.h"

#include "oberflaeche/grundlagen/text.h"

Schaltflaeche::Schaltflaeche(QWidget* eltern, const QString& name, std::string_view beschriftung, const Ort& ort)
    : QPushButton(qt_text(beschriftung), eltern)
{
    setObjectName(name);
    setGeometry(px_rechteck(ort));
    setAutoDefault(true);
}

void Schaltflaeche::beim_klicken(Handler handler)
{
    connect(this, &QPushButton::clicked, this, [h = std::move(handler)] { ereignis_ausfuehren(h); });
}
