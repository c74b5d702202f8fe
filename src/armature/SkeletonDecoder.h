#pragma once

#include <memory>
#include <optional>
#include <string>

#include "armature/SkeletonRecords.h"

class TiXmlDocument;

/// The slow half of loading. Any thread. A syntax error is kept in the document, for the decoder to report.
std::shared_ptr<TiXmlDocument> parseSkeletonXml(const std::string& bytes);

/// A corrupt document is a fault that names `fileName` and the line, and gives nothing.
std::optional<GxSkeleton> decodeSkeleton(const TiXmlDocument& document, const GxSkeletonPlacement& placement,
                                         const std::string& fileName);
