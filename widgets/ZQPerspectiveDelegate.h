#pragma once
// Supplies the perspective of a collection view: how small a cell gets away from the centre, how
// large it may be, and how wide the full-size zone in the middle is; told of each scale given.
class ZQCollectionView;
class ZQCollectionViewCell;

class ZQPerspectiveDelegate {
public:
    virtual float getMinCellScale(ZQCollectionView* view, int section, int item) = 0;
    virtual float getMaxCellScale(ZQCollectionView* view, int section, int item) = 0;
    // The width of the full-size zone, as a fraction of the view's length along its axis.
    virtual float getCenterZone(ZQCollectionView* view, int section, int item) = 0;
    // Each frame, with the scale just given to a visible cell.
    virtual void didScaleCell(ZQCollectionView* view, ZQCollectionViewCell* cell, float scale) = 0;

protected:
    ~ZQPerspectiveDelegate() = default;
};
