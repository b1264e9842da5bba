// The table of every text looked up by key, with its language variants (0 Simplified Chinese,
// 1 Traditional Chinese, 2 English), the new-world report lines and the quips after its kill count.
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "platform/json/EnumNames.h"

VG_ENUM(TextType, Empty = 0, Version = 1, NumHong = 2, WoZaiXiangXiang = 3, QueDing = 4, TuiChuYouXi = 5,
        QueDingShanChu = 6, KaiQiXiaoGuo = 7, ShiJianGuiZe = 8, KaiqiJieRi = 9, JieshuJieRi = 10,
        QuXiao = 11, QiDong = 12, MeiMiao = 13, MeiMiao1 = 14, MeiMiao2 = 15, LV = 16, LVMax = 17,
        FontStyleBold = 18, FontStyleBold2 = 19, FontStyleBold3 = 20, FontStyle = 21, FontStyle1 = 22,
        FontStyle2 = 23, TC10001 = 24, TC10002 = 25, TC10003 = 26, TC10004 = 27, TC10005 = 28,
        TC10006 = 29, TC10007 = 30, TC10008 = 31, TC10009 = 32, TC10010 = 33, BText1 = 34, BText2 = 35,
        BText4 = 36, BText6 = 37, BText7 = 38, BText8 = 39, BText9 = 40, BText10 = 41, BText11 = 42,
        BText12 = 43, BText13 = 44, BText14 = 45, BText15 = 46, BText16 = 47, BText17 = 48, BText18 = 49,
        BText19 = 50, BText20 = 51, BText21 = 52, BText22 = 53, BText23 = 54, BText24 = 55, BText25 = 56,
        BText26 = 57, BText27 = 58, BText28 = 59, BText29 = 60, BText33 = 61, BText34 = 62, BText35 = 63,
        BText36 = 64, BText37 = 65, BText38 = 66, BText39 = 67, BText40 = 68, BText41 = 69, BText42 = 70,
        BText44 = 71, BText45 = 72, BText46 = 73, BText47 = 74, BText48 = 75, BText49 = 76, BText50 = 77,
        BText51 = 78, BText52 = 79, BText53 = 80, BText54 = 81, BText55 = 82, BText56 = 83, BText57 = 84,
        BText58 = 85, BText59 = 86, BText60 = 87, BText62 = 88, BText63 = 89, BText66 = 90, BText67 = 91,
        BText68 = 92, BText69 = 93, BText70 = 94, BText72 = 95, BText73 = 96, BText74 = 97, BText76 = 98,
        BText77 = 99, BText78 = 100, BText79 = 101, BText80 = 102, BText81 = 103, BText82 = 104,
        BText83 = 105, BText86 = 106, BText87 = 107, BText89 = 108, BText90 = 109, BText91 = 110,
        BText92 = 111, BText93 = 112, BText94 = 113, BText95 = 114, BText96 = 115, BText97 = 116,
        BText98 = 117, BText99 = 118, BText100 = 119, BText101 = 120, BText102 = 121, BText103 = 122,
        BText104 = 123, BText105 = 124, BText106 = 125, BText107 = 126, BText108 = 127, BText109 = 128,
        BText111 = 129, BText112 = 130, BText113 = 131, BText115 = 132, BText116 = 133, BText117 = 134,
        BText118 = 135, BText119 = 136, BText120 = 137, BText121 = 138, BText122 = 139, BText123 = 140,
        BText124 = 141, BText125 = 142, BText126 = 143, BText127 = 144, BText128 = 145, BText129 = 146,
        BText130 = 147, BText131 = 148, BText132 = 149, BText133 = 150, BText134 = 151, BText135 = 152,
        BText136 = 153, BText137 = 154, BText138 = 155, BText139 = 156, BText140 = 157, BText141 = 158,
        BText142 = 159, BText143 = 160, BText144 = 161, BText145 = 162, BText146 = 163, BText147 = 164,
        BText148 = 165, BText149 = 166, BText150 = 167, BText151 = 168, BText152 = 169, BText153 = 170,
        BText154 = 171, BText155 = 172, BText156 = 173, BText157 = 174, BText158 = 175, BText159 = 176,
        BText160 = 177, BText161 = 178, BText162 = 179, BText163 = 180, BText164 = 181, BText165 = 182,
        BText166 = 183, BText167 = 184, BText168 = 185, BText169 = 186, BText170 = 187, End = 188)

class TextConfig {
public:
    void Init();

    // The first text of a type wins; later ones are ignored.
    void InitText(TextType type, const std::string& str);
    // Variant 0; "unknown" when the type has no text.
    std::string GetText(TextType type) const;
    // The text as a composite format with the arguments as {0}, {1}, {2}; an empty text comes
    // back unchanged.
    std::string GetText(TextType type, const std::string& a) const;
    std::string GetText(TextType type, int a) const;
    std::string GetText(TextType type, int a, int b) const;
    std::string GetText(TextType type, const std::string& a, const std::string& b) const;
    std::string GetText(TextType type, const std::string& a, const std::string& b, const std::string& c) const;
    // The second type's text as argument; when it is empty it is returned instead.
    std::string GetText(TextType type, TextType type2) const;
    std::string GetText(TextType type, float a) const;
    std::string GetText(TextType type, double a) const;
    std::string GetText(TextType type, double a, double b) const;
    std::string GetText(TextType type, const std::string& a, int b) const;
    std::string GetText(TextType type, const std::string& a, double b) const;
    std::string GetText(TextType type, int a, const std::string& b) const;
    // Variant language_idx; "unknown" when the type has no text or no such variant.
    std::string GetTextLanguage(TextType type, int language_idx) const;

    // Appends the next line of report idx.
    void InitNewMapTest(int idx, const std::string& str);
    // Line count of report idx; lines 3, 4, 6, 7 and 8 with {0} = the formatted val.
    // "" when the report or the line does not exist.
    std::string GetNewMapTest(int idx, int count, double val) const;
    // The first quip whose key is at least val; the quip of 999 past the last key.
    std::string GetNewMapMonsterTest(double val) const;

    tsl::ordered_map<TextType, std::vector<std::string>> m_Text;
    tsl::ordered_map<int, std::vector<std::string>> m_NewMapTest;
    tsl::ordered_map<int, std::string> m_NewMapMonsterTest;

private:
    std::string Format(TextType type, const std::vector<std::string>& args) const;
};
