#pragma once
// Section tags that the reader, the writer and the tests share by name.

namespace tv {

// The section of the seismic support groups: their count and names.
inline constexpr char kSeismicGroupsTag[] = {'S', 'P', 'E', 'C', '\0'};

} // namespace tv
