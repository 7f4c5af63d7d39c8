/*
 * Registers the shell's compiled-in resources once, however often it is called.
 */
#include "app/shellresources.h"

#include <QtGlobal>

static void initShellQrc()
{
    Q_INIT_RESOURCE(shell);
}

void initShellResources()
{
    static const bool done = (initShellQrc(), true);
    Q_UNUSED(done);
}
