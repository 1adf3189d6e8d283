#include "oberflaeche/vorlesen/raster_zugang.h"

#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/steuerelemente/rasterrahmen.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// One day of the grid, read as its date with its calendar week. It stands
// in the cell that shows the date; when the grid shows another month, it is
// no longer one of the list's items, but still reads its own date to a
// screen reader that asks about the day it left.
class TagZugang : public QAccessibleInterface {
public:
    TagZugang(Rasterrahmen* raster, QWidget* zelle, QString text)
        : raster_(raster), zelle_(zelle), text_(std::move(text))
    {
    }

    bool isValid() const override { return raster_ != nullptr && zelle_ != nullptr; }
    bool steht_im_raster() const { return isValid() && raster_->vorlesetext(zelle_) == text_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return raster_ != nullptr ? raster_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(raster_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text art) const override { return art == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!steht_im_raster())
            return {};
        return QRect(zelle_->mapToGlobal(QPoint(0, 0)), zelle_->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        if (!steht_im_raster()) {
            zustand.invisible = true;
            return zustand;
        }
        zustand.readOnly = true;
        zustand.focusable = true;
        // Not selectable: the current day is the focused one, and a screen
        // reader that reads a day just left in a fast run of keys would
        // call it "not selected".
        zustand.focused = raster_->hasFocus() && raster_->aktuelles() == zelle_;
        const auto* tageszelle = qobject_cast<const Rasterzelle*>(zelle_.data());
        zustand.selected = tageszelle != nullptr && tageszelle->ist_ausgewaehlt();
        zustand.invisible = !zelle_->isVisible();
        return zustand;
    }

    QWidget* zelle() const { return zelle_; }

private:
    QPointer<Rasterrahmen> raster_;
    QPointer<QWidget> zelle_;
    QString text_;
};

}  // namespace

RasterZugang::RasterZugang(Rasterrahmen* raster) : QAccessibleWidget(raster, QAccessible::List) {}

RasterZugang::~RasterZugang()
{
    for (QAccessible::Id id : tage_.values() + verlassene_)
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
}

int RasterZugang::childCount() const
{
    return static_cast<int>(raster()->tage().size());
}

QAccessibleInterface* RasterZugang::child(int index) const
{
    const QList<QWidget*> tage = raster()->tage();
    return index >= 0 && index < tage.size() ? tag(tage[index]) : nullptr;
}

int RasterZugang::indexOfChild(const QAccessibleInterface* kind) const
{
    if (kind == nullptr || !kind->isValid() || kind->object() != nullptr || kind->parent() != this)
        return -1;
    const auto* tag = static_cast<const TagZugang*>(kind);
    return tag->steht_im_raster() ? static_cast<int>(raster()->tage().indexOf(tag->zelle())) : -1;
}

QAccessibleInterface* RasterZugang::focusChild() const
{
    QWidget* aktuelles = raster()->aktuelles();
    return raster()->hasFocus() && raster()->tage().contains(aktuelles) ? tag(aktuelles) : nullptr;
}

Rasterrahmen* RasterZugang::raster() const
{
    return static_cast<Rasterrahmen*>(widget());
}

QAccessibleInterface* RasterZugang::tag(QWidget* zelle) const
{
    const QString text = raster()->vorlesetext(zelle);
    if (QAccessibleInterface* bekannt = QAccessible::accessibleInterface(tage_.value(text)))
        return bekannt;
    aufraeumen();
    auto* neu = new TagZugang(raster(), zelle, text);
    tage_.insert(text, QAccessible::registerAccessibleInterface(neu));
    return neu;
}

// A screen reader that keeps what it counted of the list's items hears once
// that they changed. Over AT-SPI, Qt 6.4 and 6.8 tell an item as added at
// an index one past the list's end, whatever item it is; an item as
// removed they tell by the item alone, as readers take it. The list finds
// its items gone while it answers for the new month's, mostly for the
// report of the new focus: the removal is told after that report.
void RasterZugang::weggang_melden(QAccessible::Id tag)
{
    if (QAccessibleInterface* verlassen = QAccessible::accessibleInterface(tag)) {
        QAccessibleEvent ereignis(verlassen, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&ereignis);
    }
}

// The items of the month before stay, so that a screen reader that compares
// the new focus with the day it left still finds that day; older ones go.
void RasterZugang::aufraeumen() const
{
    const qsizetype bisher = verlassene_.size();
    for (auto stelle = tage_.begin(); stelle != tage_.end();) {
        const auto* tag = static_cast<TagZugang*>(QAccessible::accessibleInterface(stelle.value()));
        if (tag != nullptr && tag->steht_im_raster()) {
            ++stelle;
            continue;
        }
        if (tag != nullptr)
            verlassene_.append(stelle.value());
        stelle = tage_.erase(stelle);
    }
    if (verlassene_.size() > bisher)
        QTimer::singleShot(0, raster(), [tag = verlassene_.back()] { weggang_melden(tag); });
    if (verlassene_.size() <= max_verlassene)
        return;
    for (QAccessible::Id id : verlassene_.mid(0, verlassene_.size() - max_verlassene))
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
    verlassene_.remove(0, verlassene_.size() - max_verlassene);
}
