/*
 * Holds the two ways to reach a camp: by the last digit of a layer, which makes that camp check
 * its buff, and by camp id. Camps 10009 and 10010 have no digit, so only GetCamp reaches them
 * here.
 */
#include "Managers/TCManager.h"

void TCManager::EnterLayer(int layerNum) {
    // The digit does not follow the camp's number: layer 13 gives 3 and rolls camp 10004, while
    // layers 20 and 25 roll none.
    switch (layerNum % 10) {
        case 1:
            m_TC10007.CheckBuff();
            break;
        case 2:
            m_TC10002.CheckBuff();
            break;
        case 3:
            m_TC10004.CheckBuff();
            break;
        case 4:
            m_TC10006.CheckBuff();
            break;
        case 6:
            m_TC10005.CheckBuff();
            break;
        case 7:
            m_TC10001.CheckBuff();
            break;
        case 8:
            m_TC10008.CheckBuff();
            break;
        case 9:
            m_TC10003.CheckBuff();
            break;
        default:
            break;
    }
}

// The pointer refers to a member of this manager, so it must not be deleted or kept beyond the
// manager's life.
TCCamp* TCManager::GetCamp(int tcid) {
    switch (tcid) {
        case 10001:
            return &m_TC10001;
        case 10002:
            return &m_TC10002;
        case 10003:
            return &m_TC10003;
        case 10004:
            return &m_TC10004;
        case 10005:
            return &m_TC10005;
        case 10006:
            return &m_TC10006;
        case 10007:
            return &m_TC10007;
        case 10008:
            return &m_TC10008;
        case 10009:
            return &m_TC10009;
        case 10010:
            return &m_TC10010;
        default:
            return nullptr;
    }
}
