// The task tables: the fourteen tutorial steps, the thirteen daily abyss goals and the reward
// options of the timed trial with their weighted draw. Read-only after Init.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "Datas/BaseInfo.h"
#include "Datas/Enums.h"
#include "Datas/NewTaskInfo.h"
#include "platform/engine/Assets.h"

class TaskInfo {
public:
    platform::SpritePtr sprite;  // "Art/Tasks/" + step name
    TaskType taskType = TaskType::Empty;
    int targetid = 0;  // hero, building or achievement the step watches; 0 = none
    double value = 0;  // progress that completes the step
    int Star = 0;
    std::vector<std::string> name;
    std::vector<std::string> desc;

    std::string GetName() const;
    std::string GetDesc() const;
};

class AbyssInfo : public BaseInfo {
public:
    platform::SpritePtr sprite;  // "Art/Tasks/Abyss" + floor
    RewardType rewardType = RewardType::E;
    int num = 0;
};

class TaskConfig {
public:
    using NewTaskList = tsl::ordered_map<int, std::vector<NewTaskInfo>>;  // bucket -> options

    tsl::ordered_map<TaskType, TaskInfo> m_TaskInfos;
    tsl::ordered_map<int, AbyssInfo> m_AbyssInfos;  // by floor
    NewTaskList m_NewTaskInfos0;
    NewTaskList m_NewTaskInfos1;
    NewTaskList m_NewTaskInfos2;
    NewTaskList m_NewTaskInfos3;
    NewTaskList m_NewTaskInfos4;
    NewTaskList m_NewTaskInfos5;

    // Abyss goals, then tutorial steps, then trial options (TaskConfigData.cpp).
    void Init();
    // A second step or floor with the same key is ignored.
    void InitTask(TaskType taskType, int targetid, double value, int star, const std::string& name,
                  const std::string& desc);
    void InitAbyss(int lv, RewardType rewardType, int num, const std::string& name, const std::string& desc);
    // Appends to list ev20lv (0..5, else nothing) under bucket layerNum.
    void InitNewTask(int ev20lv, int layerNum, RewardType rewardType, int num, int lv, int pro);

    const tsl::ordered_map<TaskType, TaskInfo>& GetTaskInfos() const { return m_TaskInfos; }
    const TaskInfo* GetTaskInfos(TaskType taskType) const;
    const tsl::ordered_map<int, AbyssInfo>& GetAbyssInfos() const { return m_AbyssInfos; }
    const AbyssInfo* GetAbyssInfos(int lv) const;

    // One trial reward drawn for a floor of layerNum; nullptr when the trial level (the item
    // bonus EV20) or the layer is not served. Trial levels 0..3, layers up to 200.
    const NewTaskInfo* GetNewTaskInfos(int layerNum) const;
    // The same draw for trial level 4 (resp. 5), layers up to 300.
    const NewTaskInfo* GetNewTaskInfos4(int layerNum) const;
    const NewTaskInfo* GetNewTaskInfos5(int layerNum) const;

    const NewTaskList* GetNewTaskList(int ev20lv) const;
    // The first option whose pro is above r (a draw of 0..99); nullptr when none is.
    static const NewTaskInfo* PickNewTask(const std::vector<NewTaskInfo>& options, int r);

private:
    NewTaskList* List(int ev20lv);
    const NewTaskInfo* Draw(int ev20lv, int layerNum, int maxBucket) const;
};
