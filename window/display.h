#pragma once

// Tunes how Qt draws on the display; call before creating the application.
void PrepareDisplay();
