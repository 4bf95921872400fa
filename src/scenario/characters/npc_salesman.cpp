/*
 * Turns two separate choices, vehicle and colour, into one spawned template. The choices are kept
 * as state between calls: the vehicle methods only store theirs, while a colour method stores its
 * own and spawns at once. The vehicle must therefore be chosen first, or the colour is applied to
 * the previous one.
 */
#include "scenario/characters/npc_salesman.h"

#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"

namespace lifetrail {
namespace {
const Vector3 kDropHeight{0, 12, 0};
}  // namespace

// The colour is stored first because the spawn reads it back through SelectedTemplate. Choosing
// the same colour twice spawns two vehicles.
void NpcSalesman::SelectColor(VehicleColor color) {
    _selectedColor = color;
    SpawnVehicleAtPlayerPos();
}

// Rows follow the values of Vehicle and columns those of VehicleColor, so reordering either enum
// means reordering the table. Helicopter (1) with Green (2) gives table[1][2], the green
// helicopter. The table is local, but the returned reference is to a member string and outlives
// the call.
const std::string& NpcSalesman::SelectedTemplate() const {
    const std::string* const table[3][3] = {{&_redCar, &_blueCar, &_greenCar},
                                            {&_redHelicopter, &_blueHelicopter, &_greenHelicopter},
                                            {&_redYacht, &_blueYacht, &_greenYacht}};
    return *table[static_cast<int>(_selectedVehicle)][static_cast<int>(_selectedColor)];
}

void NpcSalesman::SpawnVehicleAtPlayerPos() {
    // The player's position is read once: a player at (3, 0, 5) gets the vehicle at (3, 12, 5),
    // and walking on does not shift it.
    Instantiate(Content().LoadTemplate(SelectedTemplate()), _playerTransform->position() + kDropHeight, Identity(),
                &transform());
}

using NpcSalesmanVehicle = NpcSalesman::Vehicle;
LT_REGISTER_ENUM(NpcSalesmanVehicle, {"Car", NpcSalesman::Vehicle::Car}, {"Helicopter", NpcSalesman::Vehicle::Helicopter},
                 {"Yacht", NpcSalesman::Vehicle::Yacht});
using NpcSalesmanVehicleColor = NpcSalesman::VehicleColor;
LT_REGISTER_ENUM(NpcSalesmanVehicleColor, {"Red", NpcSalesman::VehicleColor::Red},
                 {"Blue", NpcSalesman::VehicleColor::Blue}, {"Green", NpcSalesman::VehicleColor::Green});

LT_REGISTER_COMPONENT(NpcSalesman, Component) {
    field("_redCar", &NpcSalesman::_redCar);
    field("_blueCar", &NpcSalesman::_blueCar);
    field("_greenCar", &NpcSalesman::_greenCar);
    field("_redHelicopter", &NpcSalesman::_redHelicopter);
    field("_blueHelicopter", &NpcSalesman::_blueHelicopter);
    field("_greenHelicopter", &NpcSalesman::_greenHelicopter);
    field("_redYacht", &NpcSalesman::_redYacht);
    field("_blueYacht", &NpcSalesman::_blueYacht);
    field("_greenYacht", &NpcSalesman::_greenYacht);
    field("_playerTransform", &NpcSalesman::_playerTransform);
    field("_selectedVehicle", &NpcSalesman::_selectedVehicle);
    field("_selectedColor", &NpcSalesman::_selectedColor);
    method("SelectCar", &NpcSalesman::SelectCar);
    method("SelectHelicopter", &NpcSalesman::SelectHelicopter);
    method("SelectYacht", &NpcSalesman::SelectYacht);
    method("RedColor", &NpcSalesman::RedColor);
    method("BlueColor", &NpcSalesman::BlueColor);
    method("GreenColor", &NpcSalesman::GreenColor);
    // Can also be called directly by name, spawning the current selection without a new colour
    // choice; with the default values that is the red car.
    method("SpawnVehicleAtPlayerPos", &NpcSalesman::SpawnVehicleAtPlayerPos);
}

}  // namespace lifetrail
