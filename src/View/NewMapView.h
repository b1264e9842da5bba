// The report after a new world: the story of the world left, line by line, and the gifts of the
// new one, granted once by its button. Its opening after the reset also schedules the timed
// trial and draws the trial's floor rewards.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class SavedData;

class NewMapView : public platform::Component {
    VG_COMPONENT(NewMapView)
public:
    platform::Handle<platform::GameObject> m_Button;
    platform::Handle<platform::GameObject> m_GridText;
    platform::Handle<platform::GameObject> m_Text;  // the line template
    platform::Handle<platform::GameObject> m_Desc;
    platform::Handle<platform::GameObject> m_Desc1;
    platform::Handle<platform::GameObject> m_item0;
    platform::Handle<platform::GameObject> m_item1;
    platform::Handle<platform::GameObject> m_item2;

    // The pending gifts, filled while the lines appear.
    double ev12 = 0;  // coins
    double ev13 = 0;  // soldiers to unlock
    double ev14 = 0;  // levels of hero 1010001
    int itemid1 = 0;
    int itemid2 = 0;
    std::vector<int> chestItemid;

    // Only acts on an active object; true builds on first use, schedules and draws the trial
    // (after the reset only) and starts the report.
    void Show(bool active);
    // Kills back to 0 and the report hidden.
    void OnClose();
    bool ShowNews(const std::string& str);
    // The report's button: the gifts, once.
    void OnClaim();

    // The story told: 1 or 2 for the first worlds, then 3 after a shallow world, 4 after a deep one.
    static int Story(int magicArrayNum, int layerNum);
    // "45.12": the share of challengers a world left at this layer passed.
    static std::string Percent(int layerNum);
    // The trial's end time and floors after a reset; the timer only once the deepest layer of
    // all worlds reached the trial's layer.
    static void ScheduleTrial(SavedData& d, int64_t now, double ev19);
    static void DrawTrial(SavedData& d, double ev20);
    // The gift chests' item ids (draws chests of the layer left through OpenItem).
    static std::vector<int> GiftChests(int magicArrayNum, int layerNum, double s001);

private:
    platform::Routine Report();
    void Build();
    std::vector<platform::Handle<platform::GameObject>> m_Lines;
};
