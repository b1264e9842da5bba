/*
 * Keeps a map from data index to row and a pool of spare rows, both through handles that may have
 * gone null. Each LateUpdate runs Layout, which sizes the content for all rows, derives the
 * visible index range from the scroll position, pools the rows outside it and fills gaps from the
 * pool before instantiating. Show then places and names a row and calls its UiComponents.
 * RefillCells and RefreshCells run the same pass with force, which also updates rows that stay in
 * place.
 */
#include "platform/ui/RecyclingList.h"

#include "platform/engine/LayoutSchema.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiComponent.h"

namespace platform {

VG_REGISTER_COMPONENT(RecyclingList);

ScrollRect* RecyclingList::scroll() const { return owner_ ? owner_->GetComponent<ScrollRect>() : nullptr; }

GameObject* RecyclingList::Template() const { return RefObject("template"); }

// The distance from one row's top to the next: height 80 and spacing 10 give 90. The height is at
// least 1, so with a spacing of 0 or more Layout never divides by zero.
float RecyclingList::Step() const {
    float h = rowHeight;
    if (h <= 0)
        if (GameObject* t = Template()) h = RectTransform::LocalRectOf(t).height;
    return std::max(1.0f, h) + spacing;
}

void RecyclingList::Show(GameObject* row, int index) {
    auto* rt = row->GetComponent<RectTransform>();
    if (rt) {
        float h = Step() - spacing;
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, h};
        // Index 3 with step 90 puts the row's top 270 below the content's top.
        rt->anchoredPosition = {0, -Step() * static_cast<float>(index)};
    }
    // Named by the data index it shows, so a script can reach "Item3" wherever it scrolled.
    if (GameObject* t = Template()) row->name = t->name + std::to_string(index);
    if (!row->activeSelf()) row->SetActive(true);
    // Handles are collected before any call, so an onUpdateItem that adds or removes components
    // cannot upset a loop over the component list.
    std::vector<Handle<Component>> comps;
    for (auto& c : row->components())
        if (dynamic_cast<UiComponent*>(c.get())) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (auto* u = dynamic_cast<UiComponent*>(h.get())) u->onUpdateItem(index);
}

void RecyclingList::Layout(bool force) {
    ScrollRect* sr = scroll();
    GameObject* tpl = Template();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content || !tpl) return;
    // The template serves only as a model and stays hidden; Show activates the copies.
    if (tpl->activeSelf()) tpl->SetActive(false);
    float step = Step();
    // The content is as tall as all rows; its top is anchored to the viewport's top.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    // The last row has no gap below it: 10 rows with step 90 and spacing 10 make 890. max covers
    // an empty list.
    content->sizeDelta = {0, std::max(0.0f, step * static_cast<float>(totalCount) - spacing)};
    float top = std::max(0.0f, content->gameObject()->transform()->localPosition.y -
                                   (RectTransform::LocalRectOf(sr->viewport()).yMax()));
    float viewH = RectTransform::LocalRectOf(sr->viewport()).height;
    // top is how far the content has scrolled past the viewport's top. With step 90, top 200 and a
    // view 500 high, first is floor(2.2) = 2 and last is ceil(7.8) = 8, which keeps a row ready
    // just below the edge.
    int first = std::clamp(static_cast<int>(std::floor(top / step)), 0, std::max(0, totalCount - 1));
    int last = std::min(totalCount - 1, static_cast<int>(std::ceil((top + viewH) / step)));
    // Rows that left the range go back to the pool.
    for (auto it = shown_.begin(); it != shown_.end();) {
        // The row object is gone, so its entry is dropped and the loop below supplies another if
        // the index is still in range.
        if (!it->second) {
            it = shown_.erase(it);
        } else if (it->first < first || it->first > last) {
            pool_.push_back(it->second);
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i <= last && totalCount > 0; ++i) {
        auto it = shown_.find(i);
        if (it != shown_.end()) {
            if (force) Show(it->second.get(), i);
            continue;
        }
        GameObject* row = nullptr;
        // Pooled handles can be null too; these are discarded until a live row turns up.
        while (!pool_.empty() && !row) {
            row = pool_.back().get();
            pool_.pop_back();
        }
        if (!row) {
            row = Instantiate(tpl, content->gameObject());
            if (!row) return;
        }
        // Entered before Show, so RowOf(i) already finds the row from inside onUpdateItem.
        shown_[i] = Handle<GameObject>(row);
        Show(row, i);
    }
    // Spare rows are hidden only after the range is filled, so a row reused in this pass is not
    // switched off and on again.
    for (auto& h : pool_)
        if (GameObject* o = h.get(); o && o->activeSelf()) {
            o->SetActive(false);
            o->name = tpl->name;  // a hidden row never shares a shown row's name
        }
}

void RecyclingList::RefillCells() {
    if (ScrollRect* sr = scroll(); sr && sr->content()) {
        // The content's top on the viewport's top. A list shown for the first time has not been
        // laid out yet: lay it out first, so the move is measured from where the content stands.
        RectTransform* content = sr->content();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        Canvas::ForceUpdateCanvases();
        // The pivot is at the content's top, so this y makes top 0 in Layout and index 0 the first
        // row.
        content->transform()->localPosition.y = RectTransform::LocalRectOf(sr->viewport()).yMax();
    }
    // All rows pass through the pool, so an index may come back on a different object; a pointer
    // from an earlier RowOf may now show another index.
    for (auto& [i, h] : shown_) pool_.push_back(h);
    shown_.clear();
    Layout(true);
}

void RecyclingList::RefreshCells() { Layout(true); }

GameObject* RecyclingList::RowOf(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

void RecyclingList::LateUpdate() { Layout(false); }

void RecyclingList::ReadLayout(const nlohmann::json& p) {
    totalCount = p.value("totalCount", totalCount);
    rowHeight = p.value("rowHeight", rowHeight);
    spacing = p.value("spacing", spacing);
}

nlohmann::json RecyclingList::WriteLayout() const {
    // Starting from layoutProps keeps entries that have no field here, such as the template
    // reference.
    nlohmann::json j = layoutProps;
    j["totalCount"] = totalCount;
    j["rowHeight"] = rowHeight;
    j["spacing"] = spacing;
    return j;
}

void RecyclingList::DescribeLayout(LayoutSchema& s) const {
    s.Int("totalCount").Number("rowHeight").Number("spacing").Ref("template");
}

}  // namespace platform
