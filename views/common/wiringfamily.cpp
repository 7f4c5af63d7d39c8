/*
 * Reduces a wiring code to its family, then searches the layout table for that family's entry.
 */
#include "views/common/wiringfamily.h"

#include "store/settingsfiles.h"

int wiringFamilyOf(int wiringCode)
{
    // Negative codes bypass the unsigned conversion and match no table entry.
    return wiringCode < 0 ? wiringCode : int(wiringFamily(uint32_t(wiringCode)));
}
int familyIndexOf(int wiringCode)
{
    const int family = wiringFamilyOf(wiringCode);
    for (int i = 0; i < 5; ++i) {
        if (kWiringFamilies[i].family == family)
            return i;
    }
    return -1;
}

const WiringFamilyLayout *familyLayoutOf(int wiringCode)
{
    const int i = familyIndexOf(wiringCode);
    return i < 0 ? nullptr : &kWiringFamilies[i];
}
