// The shared enumerations. Values are fixed: they are stored, used as keys, compared by
// range and written into the save file by member name.
#pragma once

#include "platform/json/EnumNames.h"

VG_ENUM(RewardType, E = 0, GC = 1, GI = 2, R = 3, I = 4, C = 5, P = 6)
VG_ENUM(InfoState, N = 0, U = 1, B = 2)
VG_ENUM(UnlockType, Empty = 0, LoginDayCount = 1, HGoldenCoin = 2, HMaxLayer = 3, HkillNum = 4,
        ItemNum = 5, ChestNum = 6, NewTaskNum = 7)
VG_ENUM(TaskType, Empty = 0, S1 = 1, S2 = 2, S3 = 3, S4 = 4, S5 = 5, S6 = 6, S7 = 7, S8 = 8, S9 = 9,
        S10 = 10, S11 = 11, S12 = 12, S13 = 13, S14 = 14, End = 15)
VG_ENUM(GameState, Empty = 0, NoviceStartGame = 1, ReStartGame = 2, DelReStartGame = 3,
        StartGame = 4, StopGame = 5, End = 6)
VG_ENUM(ADType, Empty = 0, UpgradeSkills = 1, OpenChest = 2, Bonus = 3, Store1 = 4, Store2 = 5,
        Store3 = 6, Store4 = 7, Store5 = 8, NewWorld = 9, Achievement = 10, End = 11)
VG_ENUM(CallbackType, Empty = 0, Confirm = 1, Cancel = 2)
VG_ENUM(CalcType, Init = 0, HeroUpgrade = 1, SkillUpgrade = 2, ItemUpgrade = 3, ReGoldenIngot = 4,
        ReRuby = 5, DivineSkill = 6, FetterBuy = 7)
VG_ENUM(AttributeType, Nothing = 0, HP = 1, ATK = 2, MSPEED = 3, ASPEED = 4, LEVELUP = 5, End = 6)
VG_ENUM(UnitType, Warrior = 0, Soldier = 1, Monster = 2, Hide = 3)
VG_ENUM(SkillType, StateEnhancement = 0, ItemEnhancement = 1, SupportSkill = 2)
VG_ENUM(AudioClipType, Empty = 0, BG1 = 1, DefaultButton = 2, call = 3, Balloon = 4, Alert = 5,
        chest = 6, Pop = 7, skill = 8, purchase = 9, receive = 10, intro = 11, End = 12)
VG_ENUM(AudioSourceType, BackgroundMusic = 0, ClickAudioSource1 = 1, ClickAudioSource2 = 2,
        ClickAudioSource3 = 3, ClickAudioSource4 = 4, ClickAudioSource5 = 5)
VG_ENUM(DamageType, E = 0, BloodSpread = 1, Comic = 2, Poison = 3, SawNeon = 4, End = 5)
VG_ENUM(UpgradeType, Fetter = 0)
VG_ENUM(FunctionTextState, Empty = 0, StateNot = 1, StateStart = 2)
VG_ENUM(FacingType, None = 0, Left = -1, Right = 1)

VG_ENUM(ViewType, ButtonBG = 0, ButtonBarView = 1, TopBarView = 2, LiftBarView = 3, RightBarView = 4,
        BuildingView = 5, HeroView = 6, ItemView = 7, StoreView = 8, SettingView = 9,
        AchievementView = 10, TrainingCampView = 11, MapView = 12, ChestView = 13,
        PositiveEnergyView = 14, BonusView = 15, NewTaskView = 16, InheritsView = 17,
        ItemListView = 18, AbyssView = 19, TC10001View = 20, TC10002View = 21, TC10003View = 22,
        TC10004View = 23, TC10005View = 24, TC10006View = 25, TC10007View = 26, TC10008View = 27,
        TC10009View = 28, TC10010View = 29, Confirm = 30, ConfirmMap = 31, Alart = 32,
        PopupDel = 33, ItemInfo = 34, CurrencyInfo = 35, SkillLvUp = 36, OfflineRewards = 37,
        NewMap = 38)

VG_ENUM(FunType, Empty = 0, ButtonHero = 1, ButtonBuilding = 2, ButtonItem = 3, ButtonStore = 4,
        ButtonAchievement = 5, ButtonSetting = 6, ButtonMap = 7, ButtonChest = 8,
        ButtonPositiveEnergy = 9, ButtonBonus = 10, ButtonNewTask = 11, ButtonAbyss = 12,
        ButtonTrainingCamp = 13, ButtonGoldenCoin = 14, ButtonRuby = 15, ButtonGoldenIngot = 16,
        ButtonCharacter = 17, ButtonMaxLayer = 18, End = 19)

// The bonus kinds. The numeric value decides how a stored sum becomes a bonus, so order binds.
VG_ENUM(EffectType, Empty = 0, A000 = 1, S001 = 2, A001 = 3, EP33 = 4, EP50 = 5, EP51 = 6, EP41 = 7,
        A002 = 8, ES301 = 9, ES101 = 10, ES102 = 11, ES103 = 12, ES104 = 13, ES201 = 14,
        ES202 = 15, ES203 = 16, ES204 = 17, IN101 = 18, IN102 = 19, IN103 = 20, EP1 = 21,
        EP2 = 22, EP3 = 23, EP4 = 24, EP55 = 25, EP5 = 26, EP6 = 27, EP7 = 28, EP8 = 29, EP9 = 30,
        EP15 = 31, EP16 = 32, EP17 = 33, EP18 = 34, EP20 = 35, EP21 = 36, EP22 = 37, EP24 = 38,
        EP25 = 39, EP26 = 40, EP27 = 41, EP29 = 42, EP30 = 43, EP31 = 44, EP34 = 45, EP35 = 46,
        EP36 = 47, EP37 = 48, EP38 = 49, EP39 = 50, EP40 = 51, EP42 = 52, EP43 = 53, EP44 = 54,
        EP45 = 55, EP46 = 56, EP47 = 57, EP48 = 58, EP49 = 59, A003 = 60, EP23 = 61, EP10 = 62,
        EP11 = 63, EP12 = 64, EP13 = 65, EP14 = 66, EP19 = 67, EP32 = 68, EV2 = 69, EV3 = 70,
        EV4 = 71, EV5 = 72, EV6 = 73, EV7 = 74, EV8 = 75, EV9 = 76, EV10 = 77, EV11 = 78,
        EV12 = 79, EV13 = 80, EV14 = 81, EV17 = 82, EV18 = 83, EV19 = 84, EV20 = 85, A004 = 86,
        End = 87)
