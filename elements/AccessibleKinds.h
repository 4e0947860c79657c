#pragma once
// Screen readers' view of the controls Qt describes too thinly: drop-down
// lists named by their label (ComboBoxAccessible), up-down arrows as a
// spin button with its value (UpDownAccessible) and check boxes with the
// whole rectangle that answers (CheckBoxAccessible). Installed once per
// program, before the first control is made; harmless where no screen
// reader is listening.

void InstallAccessibleKinds();
