// The rewarded-video broker: plays one video for a purpose and reports the result to the panel
// that asked. One request at a time: while a video plays, another request is refused.
#pragma once

#include <memory>

#include "AD/AdSdkManager.h"
#include "Datas/CallBacks.h"
#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class ADManager {
public:
    ADManager();
    ~ADManager();

    std::unique_ptr<AdSdkManager> m_AdSdkManager;
    _ADCallback m_Call;                                 // the pending request's callback
    ADType m_Type = ADType::Empty;                      // the pending request's purpose
    platform::Handle<platform::Component> m_Requester;  // the panel that asked
    bool m_HasRequester = false;  // a requester was given (a report to a gone one is dropped)
    bool m_Playing = false;       // a video was shown and its report has not come yet

    void Init();
    // Plays a video for the purpose; the callback gets Confirm or Cancel unless no video is
    // held (an alert, and no report) or another video is playing (an alert; the playing
    // request stays). requester: the component the callback belongs to, or nullptr.
    void ShowAD(ADType type, _ADCallback callback, platform::Component* requester);
    // The finished video's report: counts a watched video and answers the request.
    void CallbackAD(bool success);
};
