#pragma once
// The shell's resources (icons, catalogues) live in a static library; this
// makes sure they are linked and registered before first use.
void initShellResources();
