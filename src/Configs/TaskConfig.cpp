// Lookups and the trial reward draw of the task tables; the rows are in TaskConfigData.cpp.
#include "Configs/TaskConfig.h"

#include <cmath>

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "platform/json/EnumNames.h"

std::string TaskInfo::GetName() const { return ToolsManager::GetTextLanguage(name); }
std::string TaskInfo::GetDesc() const { return ToolsManager::GetTextLanguage(desc); }

void TaskConfig::InitTask(TaskType taskType, int targetid, double value, int star, const std::string& name,
                          const std::string& desc) {
    // One row per task type; a repeat is dropped before its texts and sprite are loaded.
    if (m_TaskInfos.contains(taskType)) return;
    TaskInfo info;
    info.taskType = taskType;
    info.targetid = targetid;
    info.value = value;
    info.Star = star;
    info.name = ToolsManager::SetTextLanguage(name);
    info.desc = ToolsManager::SetTextLanguage(desc);
    // The enumerator's name is part of the path, so renaming a TaskType also changes which sprite
    // is loaded.
    info.sprite = MyResources::LoadSprite("Art/Tasks/" + platform::EnumToString(taskType));
    m_TaskInfos.emplace(taskType, std::move(info));
}

// The level is both the key and the end of the sprite path: level 3 loads "Art/Tasks/Abyss3".
void TaskConfig::InitAbyss(int lv, RewardType rewardType, int num, const std::string& name,
                           const std::string& desc) {
    if (m_AbyssInfos.contains(lv)) return;
    AbyssInfo info;
    info.InitName(name);
    info.InitDesc(desc);
    info.rewardType = rewardType;
    info.num = num;
    info.sprite = MyResources::LoadSprite("Art/Tasks/Abyss" + std::to_string(lv));
    m_AbyssInfos.emplace(lv, std::move(info));
}

// Reuses the switch of GetNewTaskList so that the mapping from level to list exists once. Casting
// const away is allowed because this method is non-const and the lists are its own members.
TaskConfig::NewTaskList* TaskConfig::List(int ev20lv) {
    return const_cast<NewTaskList*>(GetNewTaskList(ev20lv));
}

const TaskConfig::NewTaskList* TaskConfig::GetNewTaskList(int ev20lv) const {
    switch (ev20lv) {
        case 0:
            return &m_NewTaskInfos0;
        case 1:
            return &m_NewTaskInfos1;
        case 2:
            return &m_NewTaskInfos2;
        case 3:
            return &m_NewTaskInfos3;
        case 4:
            return &m_NewTaskInfos4;
        case 5:
            return &m_NewTaskInfos5;
        default:
            return nullptr;
    }
}

// Appends an option to a bucket and does not look for duplicates, so filling the tables twice
// would double the options. layerNum is the bucket's upper layer (50, 100, ...), the key Draw
// looks up, and the order of calls is the order PickNewTask walks.
void TaskConfig::InitNewTask(int ev20lv, int layerNum, RewardType rewardType, int num, int lv, int pro) {
    NewTaskList* list = List(ev20lv);
    if (!list) return;
    NewTaskInfo info;
    info.rewardType = rewardType;
    info.num = num;
    info.lv = lv;
    info.pro = pro;
    (*list)[layerNum].push_back(info);
}

const TaskInfo* TaskConfig::GetTaskInfos(TaskType taskType) const {
    auto it = m_TaskInfos.find(taskType);
    return it == m_TaskInfos.end() ? nullptr : &it->second;
}

const AbyssInfo* TaskConfig::GetAbyssInfos(int lv) const {
    auto it = m_AbyssInfos.find(lv);
    return it == m_AbyssInfos.end() ? nullptr : &it->second;
}

// pro is a cumulative bound, so options must be in ascending order. With bounds 30, 70 and 100, r
// = 29 takes the first and r = 30 the second, whose own share is 40. An r at or above the last
// bound, or an empty list, gives nullptr.
const NewTaskInfo* TaskConfig::PickNewTask(const std::vector<NewTaskInfo>& options, int r) {
    for (const NewTaskInfo& option : options)
        if (option.pro > r) return &option;
    return nullptr;
}

namespace {
// The trial level: the whole part of the item bonus EV20 (0 when nothing gives it).
double TrialLevel() {
    const CalcManager* calc = UserControl::Instance ? UserControl::Instance->m_CalcManager.get() : nullptr;
    // Truncation makes the level a whole number, so 2.9 counts as 2 and the callers can compare it
    // exactly.
    return std::trunc(calc ? calc->GetItemValue(EffectType::EV20)
                           : CalcManager::EmptyValue(EffectType::EV20));
}
}  // namespace

// Rounds the layer up to the next multiple of 50 and draws from that bucket: layer 50 uses bucket
// 50, layer 51 uses 100. ev20lv must be 0 to 5, since the list is used without a null test.
const NewTaskInfo* TaskConfig::Draw(int ev20lv, int layerNum, int maxBucket) const {
    int bucket = 0;
    for (int b = 50; b <= maxBucket && bucket == 0; b += 50)
        if (layerNum <= b) bucket = b;
    // The layer lies beyond maxBucket, so there is no reward.
    if (bucket == 0) return nullptr;
    const NewTaskList* list = GetNewTaskList(ev20lv);
    auto it = list->find(bucket);
    if (it == list->end()) return nullptr;
    return PickNewTask(it->second, ToolsManager::GetRandom(0, 100));
}

// Serves trial levels 0 to 3, up to layer 200; other levels give nullptr here and 4 and 5 have
// their own methods.
const NewTaskInfo* TaskConfig::GetNewTaskInfos(int layerNum) const {
    const double level = TrialLevel();
    if (level != 0 && level != 1 && level != 2 && level != 3) return nullptr;
    return Draw(static_cast<int>(level), layerNum, 200);
}

// Answers at trial level 4 alone and reaches to layer 300. For a given level at most one of the
// three getters can return a reward.
const NewTaskInfo* TaskConfig::GetNewTaskInfos4(int layerNum) const {
    return TrialLevel() == 4 ? Draw(4, layerNum, 300) : nullptr;
}

// The same draw for trial level 5, from its own list.
const NewTaskInfo* TaskConfig::GetNewTaskInfos5(int layerNum) const {
    return TrialLevel() == 5 ? Draw(5, layerNum, 300) : nullptr;
}
