#pragma once

#include <array>
#include <string>

#include "base/date_time.hpp"

/// Crowns, seasons and the scale of the crown track. Seasons count from 0: north, east, south, west.
namespace dizava {

/// Crown i is earned at threshold i.
inline constexpr std::array crownThresholds{20,  60,  100, 140, 180, 220, 260, 300,
                                            340, 380, 420, 460, 500, 600, 700};
inline constexpr int maxCrownPoints = crownThresholds.back();

/// -1 below the first crown.
int CrownIndexOf(int points);
/// The highest threshold that is reached, or 0.
int ThresholdReached(int points);
/// The lowest threshold above, or the last one.
int NextThreshold(int points);

DateTime FirstFridayOf(int year, int month);
/// Seasons begin on the first Friday of December, March, June and September.
int SeasonAt(DateTime now);
/// "7 MART - 5 HAZİRAN", for the run of the season that `now` belongs to.
std::string SeasonDates(int season, DateTime now);
/// "HAZİRAN".
std::string UpperMonthName(DateTime date);

/// Where a number of points lies on the track, which is denser towards its end.
int TrackPosition(int points);
/// The value of the dot that follows; dots are evenly spaced along the track.
int NextDotValue(int points);

}  // namespace dizava
