// A vertical scroll list of totalCount rows made from one row template: only the rows that can be
// seen exist, and a row scrolled out of view is reused for the data index coming into view. A row
// is asked to show index i by onUpdateItem(i) on its UiComponents and is named the template's
// name plus i ("Item3"). Sits next to a ScrollRect.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class ScrollRect;

class RecyclingList : public Component {
    VG_COMPONENT(RecyclingList)
public:
    int totalCount = 0;
    float rowHeight = 0;  // 0: the template's height
    float spacing = 0;

    // Back to the top; every shown row is asked for its index again.
    void RefillCells();
    // Asks every shown row for its index again, in place.
    void RefreshCells();
    // The row showing index i, or nullptr when it is not shown.
    GameObject* RowOf(int index) const;
    int shownCount() const { return static_cast<int>(shown_.size()); }

    void LateUpdate() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    ScrollRect* scroll() const;
    GameObject* Template() const;
    float Step() const;
    void Layout(bool force);
    void Show(GameObject* row, int index);
    std::map<int, Handle<GameObject>> shown_;
    std::vector<Handle<GameObject>> pool_;
};

}  // namespace platform
