// The recycling list: rows only for what can be seen, asked for their data index, reused on scroll.
#include <map>

#include "UiFixture.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiComponent.h"

using namespace platform;
using RecyclingListTest = UiFixture;

namespace {

class ListRowProbe : public UiComponent {
    VG_COMPONENT(ListRowProbe)
public:
    static inline std::map<int, int> asked;  // index -> times
    int dataIndex = -1;
    void onUpdateItem(int index) override {
        dataIndex = index;
        ++asked[index];
    }
};
VG_REGISTER_COMPONENT(ListRowProbe);

}  // namespace

TEST_F(RecyclingListTest, RecyclingListShowsOnlyVisibleRowsAndReusesThem) {
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Vertical Scroll View", "components": [{"type": "RectTransform", "sizeDelta": [400, 500]},
         {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport"},
         {"type": "RecyclingList", "template": "Viewport/Content/Item", "spacing": 10}],
       "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform"}],
           "children": [{"name": "Item", "components": [{"type": "RectTransform", "sizeDelta": [400, 90]},
              {"type": "ListRowProbe"}]}]}]}]}]})");
    ListRowProbe::asked.clear();
    GameObject* view = canvas->Find("Vertical Scroll View");
    auto* list = view->GetComponent<RecyclingList>();
    list->totalCount = 7;
    list->RefillCells();
    // 500 / 100 per row: rows 0..5 can be seen (the sixth partly); the template stays hidden.
    EXPECT_EQ(list->shownCount(), 6);
    EXPECT_FALSE(canvas->Find("Vertical Scroll View/Viewport/Content/Item")->activeSelf());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ListRowProbe::asked[i], 1) << i;
    EXPECT_EQ(ListRowProbe::asked.count(6), 0u);
    EXPECT_EQ(list->RowOf(2)->GetComponent<ListRowProbe>()->dataIndex, 2);
    EXPECT_EQ(list->RowOf(2)->name, "Item2");
    EXPECT_EQ(canvas->Find("Vertical Scroll View/Viewport/Content/Item5"), list->RowOf(5));
    int rows = canvas->Find("Vertical Scroll View/Viewport/Content")->childCount();
    // Scroll to the end: the last row comes into view on a reused row object.
    view->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
    Tick();
    EXPECT_EQ(ListRowProbe::asked[6], 1);
    EXPECT_EQ(list->RowOf(0), nullptr);
    EXPECT_EQ(list->RowOf(6)->name, "Item6");
    EXPECT_EQ(canvas->Find("Vertical Scroll View/Viewport/Content/Item0"), nullptr);
    EXPECT_EQ(canvas->Find("Vertical Scroll View/Viewport/Content")->childCount(), rows);
    // Fewer rows than fit: only those.
    list->totalCount = 2;
    list->RefillCells();
    EXPECT_EQ(list->shownCount(), 2);
}
