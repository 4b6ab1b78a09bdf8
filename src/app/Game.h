#pragma once

// Where the floors are put together.
namespace Game {

// Gives core the managers that answer its ports.
void PlugPorts();

// Plugs the ports and asks for the first scene.
void Start();

}  // namespace Game
