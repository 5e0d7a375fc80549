/*
 * Opens the source of built-in, loaded and raw pictures.
 */
#pragma once

#include <memory>

#include "platform/pictures.hpp"

namespace dizava {

std::unique_ptr<Pictures> OpenPictures();

}  // namespace dizava
