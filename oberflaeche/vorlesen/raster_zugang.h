#pragma once

#include <QAccessibleWidget>
#include <QHash>

class Rasterrahmen;

// The grid is a list of the month's days; the cells before and after the
// month, the week numbers and the rules are left out. Each day is an item of
// its own that lives while the grid shows its date: a screen reader that
// keeps what it read of an item never reads a stale date, and a new month
// reaches it without a report for each cell: one day of the month left,
// told as removed, stands for all.
class RasterZugang : public QAccessibleWidget {
public:
    explicit RasterZugang(Rasterrahmen* raster);
    ~RasterZugang() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;

private:
    Rasterrahmen* raster() const;
    // The item of the cell, made when first asked for; the items of dates
    // the grid no longer shows are dropped then.
    QAccessibleInterface* tag(QWidget* zelle) const;
    void aufraeumen() const;
    static void weggang_melden(QAccessible::Id tag);

    // The items of the days the grid shows, by their text.
    mutable QHash<QString, QAccessible::Id> tage_;
    // Items of days the grid showed before, oldest first.
    mutable QList<QAccessible::Id> verlassene_;
    static constexpr qsizetype max_verlassene = 62;
};
