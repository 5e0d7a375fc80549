/*
 * Declares the functions that build a scene under a given root node.
 */
#pragma once

namespace dizava {

class Node;

void BuildLoaderScene(Node& root);
void BuildMainScene(Node& root);

}  // namespace dizava
