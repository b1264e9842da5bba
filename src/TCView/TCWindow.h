// What the ten camp windows share: the camp's name, its bond list with the held count, the rules,
// what the camp does, and either the open button with its price or the end button. The ten
// window classes differ only in their camp and three text keys.
#pragma once

#include "Configs/TextConfig.h"
#include "platform/engine/Component.h"

class TCCamp;

class TCWindow : public platform::Component {
public:
    platform::Handle<platform::GameObject> Upgrade;      // "Upgrade": the bond list
    platform::Handle<platform::GameObject> ButtonOpen;   // "ButtonOpen"
    platform::Handle<platform::GameObject> ButtonClose;  // "ButtonCloseNotCoin"
    TextType textType1;                                  // the trigger and what the bonds strengthen
    TextType textType2;                                  // the rules of the camps
    TextType textType3;                                  // the count line of held bonds

    // The first showing: the title, the children, the three buttons.
    void Awake() override;
    // Every showing fills the window anew.
    void OnEnable() override;

    void Close();
    // Opens the camp at the price of this moment; a failed payment changes nothing.
    void CallBakcButtonOpen();
    void CallBakcButtonClose();
    // Redraws the whole window: the bonds, the marker and the open or end button.
    void Show();

    int CampId() const { return m_CampId; }

protected:
    TCWindow(int campId, TextType t1, TextType t2, TextType t3);
    // The camp of this window in the live camp manager; nullptr without one.
    TCCamp* Camp() const;

private:
    int m_CampId;
};
