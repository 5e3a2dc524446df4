#pragma once
// Names the publisher's managers, screens and settings asset for content files, by their
// class names.
namespace Publisher {

void RegisterPublisherTypes();

}  // namespace Publisher
