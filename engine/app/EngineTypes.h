#pragma once
// Registers every engine component and data-asset type under its class name, so that
// templates, scenes and data files can name them. Safe to call more than once.
namespace engine {

void RegisterEngineTypes();

}  // namespace engine
