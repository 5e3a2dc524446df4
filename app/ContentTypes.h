#pragma once
// Every library's component and data-asset types, so that templates, scenes and data files
// can name them.
void RegisterContentTypes();
