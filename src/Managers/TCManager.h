// The ten training camps, made anew with every load of the main scene, and the layer trigger that
// rolls the camp of a layer's last digit.
#pragma once

#include "TCView/TC10001.h"
#include "TCView/TC10002.h"
#include "TCView/TC10003.h"
#include "TCView/TC10004.h"
#include "TCView/TC10005.h"
#include "TCView/TC10006.h"
#include "TCView/TC10007.h"
#include "TCView/TC10008.h"
#include "TCView/TC10009.h"
#include "TCView/TC10010.h"

class TCManager {
public:
    TC10001 m_TC10001{10001, 0};
    TC10002 m_TC10002{10002, 0};
    TC10003 m_TC10003{10003, 0};
    TC10004 m_TC10004{10004, 0};
    TC10005 m_TC10005{10005, 0};
    TC10006 m_TC10006{10006, 0};
    TC10007 m_TC10007{10007, 0};
    TC10008 m_TC10008{10008, 0};
    TC10009 m_TC10009{10009, 0};
    TC10010 m_TC10010{10010, 0};

    // A hero passes the portal of layerNum: the camp of its last digit rolls (none for 0 and 5).
    void EnterLayer(int layerNum);
    // The camp of an id, or nullptr.
    TCCamp* GetCamp(int tcid);
};
