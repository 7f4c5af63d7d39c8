#pragma once
// Registers the view classes of every view family linked into the program.
void registerViewFamilies();
