#include "tools/content/generator/ToyOutlines.h"

#include <map>

#include "tools/content/generator/OutlineShapes.h"

namespace nf::content {

namespace {

using S = OutlineShapes;

PartOutline P(std::string name, Polygon outline, Vector2 centre, float depth = 0.6f) {
    return {std::move(name), outline.CounterClockwise(), centre, depth};
}

using Toys = std::map<std::string, std::vector<PartOutline>>;

void EarlyToys(Toys& t) {
    t["Rocket"] = {P("Nose Cone", S::Triangle(1.3f, 1.3f), {0, 3.6f}),
                   P("Body", S::Rectangle(1.3f, 2.4f), {0, 1.8f}),
                   P("Fins", S::Trapezoid(2.6f, 1.3f, 0.9f), {0, 0.45f})};
    t["Robot"] = {P("Head", S::House(1.3f, 0.9f, 0.5f), {0, 4.0f}),
                  P("Body", S::Rectangle(1.9f, 1.6f), {0, 2.5f}),
                  P("Legs", S::Trapezoid(1.7f, 1.2f, 1.1f), {0, 1.0f})};
    t["Sailboat"] = {P("Hull", S::Trapezoid(2.2f, 3.2f, 0.9f), {0, 0.45f}),
                     P("Sail", S::Points({{0, -1.3f}, {1.4f, -1.3f}, {0, 1.3f}}), {0.1f, 2.3f}, 0.2f),
                     P("Flag", S::Points({{0, -0.25f}, {0.8f, 0}, {0, 0.25f}}), {0.1f, 3.9f}, 0.1f)};
    t["Teddy Bear"] = {P("Body", S::Ellipse(1.9f, 2.1f, 8), {0, 1.05f}),
                       P("Head", S::Ellipse(1.6f, 1.4f, 8), {0, 2.8f}),
                       P("Ear", S::Ellipse(0.7f, 0.7f, 6), {0.65f, 3.45f}, 0.3f)};
    t["Steam Train"] = {P("Boiler", S::RoundedRectangle(2.2f, 1.1f, 0.3f, 1), {-0.6f, 0.9f}),
                        P("Cab", S::House(1.3f, 1.5f, 0.4f), {1.2f, 1.3f}),
                        P("Chimney", S::Trapezoid(0.45f, 0.8f, 0.9f), {-1.3f, 1.9f}, 0.4f)};
    t["Windmill"] = {P("Tower", S::Trapezoid(1.8f, 1.0f, 2.8f), {0, 1.4f}),
                     P("Cap", S::Arch(1.2f, 0.9f, 4), {0, 3.2f}),
                     P("Sails", S::Cross(3.0f, 0.6f).Rotated(45), {0, 3.3f}, 0.2f)};
    t["Biplane"] = {P("Fuselage", S::Points({{-1.7f, -0.3f}, {1.3f, -0.35f}, {1.7f, -0.1f}, {1.7f, 0.2f}, {1.2f, 0.35f},
                                              {-1.2f, 0.3f}, {-1.7f, 0.6f}}),
                      {0, 1.6f}),
                    P("Wings", S::RoundedRectangle(3.4f, 0.7f, 0.3f, 2), {0.2f, 2.4f}, 1.6f),
                    P("Propeller", S::Ellipse(0.45f, 1.5f, 6), {1.85f, 1.6f}, 0.15f)};
    t["Lighthouse"] = {P("Tower", S::Trapezoid(1.5f, 0.95f, 3.0f), {0, 1.5f}),
                       P("Lamp Room", S::Rectangle(1.1f, 0.8f), {0, 3.4f}),
                       P("Roof", S::Triangle(1.4f, 0.8f), {0, 4.2f})};
    t["Castle"] = {P("Wall", S::Points({{-1.6f, -0.8f}, {1.6f, -0.8f}, {1.6f, 0.8f}, {1.1f, 0.8f}, {1.1f, 0.45f},
                                         {0.55f, 0.45f}, {0.55f, 0.8f}, {0, 0.8f}, {0, 0.45f}, {-0.55f, 0.45f},
                                         {-0.55f, 0.8f}, {-1.1f, 0.8f}, {-1.1f, 0.45f}, {-1.6f, 0.45f}}),
                     {0, 0.8f}),
                   P("Tower", S::Arch(1.0f, 2.2f, 4), {0, 2.6f}),
                   P("Flag", S::Points({{0, -0.3f}, {0.9f, 0}, {0, 0.3f}}), {0.2f, 4.1f}, 0.1f)};
    t["Dinosaur"] = {P("Body", S::Ellipse(2.6f, 1.5f, 10), {0, 1.4f}),
                     P("Neck", S::Points({{-0.35f, -0.9f}, {0.35f, -0.9f}, {0.45f, 0.5f}, {0.95f, 0.7f}, {0.9f, 1.1f},
                                          {0.1f, 1.0f}, {-0.3f, 0.7f}}),
                       {1.1f, 2.6f}),
                     P("Tail", S::Points({{0, -0.45f}, {0, 0.45f}, {-2.0f, -0.2f}}), {-1.3f, 1.3f})};
}

void MiddleToys(Toys& t) {
    t["Race Car"] = {P("Body", S::Points({{-1.9f, -0.45f}, {1.9f, -0.45f}, {1.9f, 0.05f}, {0.4f, 0.45f}, {-1.9f, 0.45f}}),
                       {0, 0.9f}, 1.2f),
                     P("Cockpit", S::Arch(1.0f, 0.7f, 4), {-0.2f, 1.6f}),
                     P("Wheel", S::Ellipse(0.95f, 0.95f, 8), {1.2f, 0.45f}, 0.4f),
                     P("Spoiler", S::Parallelogram(1.0f, 0.5f, 0.5f), {-1.7f, 1.7f}, 1.0f)};
    t["Submarine"] = {P("Hull", S::RoundedRectangle(3.4f, 1.3f, 0.6f, 3), {0, 1.2f}, 1.3f),
                      P("Tower", S::RoundedRectangle(1.0f, 0.9f, 0.25f, 2), {0.2f, 2.2f}),
                      P("Periscope", S::LShape(0.7f, 1.1f, 0.28f).Scaled({-1, 1}), {0.4f, 3.1f}, 0.25f),
                      P("Propeller", S::Star(3, 0.55f, 0.18f), {-1.95f, 1.2f}, 0.2f)};
    t["Helicopter"] = {P("Cabin", S::Ellipse(1.9f, 1.4f, 10), {0.6f, 1.4f}, 1.2f),
                       P("Tail", S::Points({{-0.1f, -0.3f}, {0.1f, 0.3f}, {-2.0f, 0.15f}, {-2.2f, 0.5f}, {-2.3f, -0.05f}}),
                         {-0.4f, 1.5f}),
                       P("Rotor", S::Parallelogram(3.2f, 0.5f, 0.3f), {0.6f, 2.5f}, 0.1f),
                       P("Skids", S::Trapezoid(2.0f, 1.5f, 0.45f), {0.6f, 0.35f})};
    t["Hot Air Balloon"] = {P("Envelope", S::Drop(2.6f, 3.2f, 12).Rotated(180), {0, 3.1f}, 2.4f),
                            P("Basket", S::Trapezoid(0.9f, 1.2f, 0.8f), {0, 0.4f}, 1.0f),
                            P("Burner", S::Rectangle(0.6f, 0.45f), {0, 1.1f}, 0.5f),
                            P("Sandbag", S::Ellipse(0.55f, 0.7f, 6), {0.8f, 0.6f}, 0.4f)};
    t["Tractor"] = {P("Hood", S::RoundedRectangle(1.9f, 0.9f, 0.25f, 1), {0.5f, 1.1f}, 1.1f),
                    P("Cab", S::House(1.3f, 1.3f, 0.3f), {-0.6f, 1.9f}, 1.1f),
                    P("Big Wheel", S::Ellipse(1.6f, 1.6f, 10), {-0.7f, 0.8f}, 0.5f),
                    P("Exhaust", S::LShape(0.7f, 1.1f, 0.3f).Scaled({-1, 1}), {1.2f, 2.1f}, 0.3f)};
    t["Rocking Horse"] = {P("Body", S::Ellipse(2.4f, 1.1f, 10), {0, 1.8f}, 0.8f),
                          P("Head", S::Points({{-0.3f, -0.6f}, {0.35f, -0.6f}, {0.45f, 0.2f}, {1.1f, 0.05f}, {1.2f, 0.4f},
                                               {0.45f, 0.8f}, {-0.1f, 0.75f}}),
                            {1.2f, 2.7f}, 0.5f),
                          P("Rocker", S::Crescent(3.2f, 0.55f, 8).Rotated(-90), {0, 0.6f}, 1.0f),
                          P("Tail", S::Drop(0.6f, 1.1f, 6).Rotated(120), {-1.4f, 1.9f}, 0.2f)};
    t["Spinning Top"] = {P("Body", S::Points({{0, -1.0f}, {1.1f, 0.1f}, {0.9f, 0.55f}, {-0.9f, 0.55f}, {-1.1f, 0.1f}}),
                           {0, 1.5f}, 2.0f),
                         P("Handle", S::Rectangle(0.45f, 1.0f), {0, 2.5f}, 0.45f),
                         P("Band", S::Ellipse(2.2f, 0.6f, 10), {0, 1.65f}, 2.1f),
                         P("Tip", S::Triangle(0.5f, 0.5f).Rotated(180), {0, 0.3f}, 0.5f)};
    t["Music Box"] = {P("Box", S::RoundedRectangle(2.6f, 1.4f, 0.2f, 1), {0, 0.7f}, 1.8f),
                      P("Lid", S::Trapezoid(2.7f, 2.2f, 0.5f), {0, 1.65f}, 1.8f),
                      P("Crank", S::LShape(0.8f, 0.9f, 0.28f), {1.6f, 0.8f}, 0.2f),
                      P("Dancer", S::Star(5, 0.8f, 0.35f), {0, 2.6f}, 0.2f)};
    t["Drum"] = {P("Shell", S::RoundedRectangle(2.4f, 1.6f, 0.2f, 2), {0, 0.8f}, 2.0f),
                 P("Drum Head", S::Ellipse(2.4f, 0.7f, 12), {0, 1.65f}, 0.1f),
                 P("Stick", S::Diamond(0.45f, 2.0f).Rotated(-35), {0.9f, 2.3f}, 0.15f),
                 P("Zigzag", S::Points({{-1.2f, -0.25f}, {-0.8f, 0.25f}, {-0.4f, -0.25f}, {0, 0.25f}, {0.4f, -0.25f},
                                        {0.8f, 0.25f}, {1.2f, -0.25f}, {1.2f, -0.6f}, {-1.2f, -0.6f}}),
                   {0, 0.9f}, 2.05f)};
    t["Guitar"] = {P("Lower Bout", S::Ellipse(2.2f, 2.0f, 12), {0, 1.0f}, 0.6f),
                   P("Upper Bout", S::Ellipse(1.6f, 1.5f, 10), {0, 2.3f}, 0.6f),
                   P("Neck", S::Rectangle(0.45f, 1.9f), {0, 3.9f}, 0.25f),
                   P("Headstock", S::Trapezoid(0.5f, 0.75f, 0.7f), {0, 5.1f}, 0.2f)};
}

void LateToys(Toys& t) {
    t["Piano"] = {P("Case", S::Points({{-1.6f, -0.6f}, {1.6f, -0.6f}, {1.6f, 0.2f}, {0.6f, 0.6f}, {-0.4f, 0.5f},
                                        {-1.2f, 0.6f}, {-1.6f, 0.3f}}),
                    {0, 1.6f}, 1.6f),
                  P("Lid", S::Parallelogram(2.6f, 0.5f, 0.8f).Rotated(15), {0.2f, 2.5f}, 1.4f),
                  P("Keyboard", S::Rectangle(2.4f, 0.45f), {-0.3f, 1.0f}, 0.6f),
                  P("Leg", S::Trapezoid(0.3f, 0.5f, 1.0f), {-1.3f, 0.5f}, 0.4f),
                  P("Lyre", S::Bell(0.9f, 1.0f, 5), {0.2f, 0.5f}, 0.3f)};
    t["Telescope"] = {P("Tube", S::Trapezoid(1.0f, 0.6f, 3.0f).Rotated(-60), {0.2f, 3.0f}, 1.0f),
                      P("Lens", S::Ellipse(1.2f, 1.2f, 10), {1.5f, 3.8f}, 0.2f),
                      P("Eyepiece", S::Rectangle(0.5f, 0.7f).Rotated(30), {-1.2f, 2.3f}, 0.45f),
                      P("Tripod", S::Points({{-1.2f, -1.0f}, {-0.8f, -1.0f}, {0, 0.2f}, {0.8f, -1.0f}, {1.2f, -1.0f},
                                             {0.2f, 0.9f}, {-0.2f, 0.9f}}),
                        {0, 1.0f}, 1.2f),
                      P("Mount", S::Arch(0.9f, 0.8f, 5), {0, 2.2f}, 0.5f)};
    t["Camera"] = {P("Body", S::RoundedRectangle(2.9f, 1.8f, 0.3f, 2), {0, 1.0f}, 1.2f),
                   P("Lens", S::Ellipse(1.3f, 1.3f, 12), {0.1f, 1.0f}, 0.5f),
                   P("Viewfinder", S::Trapezoid(1.2f, 0.8f, 0.6f), {0, 2.2f}, 0.9f),
                   P("Flash", S::Rectangle(0.7f, 0.45f), {-1.0f, 2.1f}, 0.5f),
                   P("Shutter", S::Ellipse(0.55f, 0.55f, 8), {1.0f, 2.05f}, 0.2f)};
    t["Clock Tower"] = {P("Tower", S::Rectangle(1.6f, 3.2f), {0, 1.6f}, 1.6f),
                        P("Clock Face", S::Ellipse(1.3f, 1.3f, 12), {0, 2.6f}, 0.15f),
                        P("Roof", S::Triangle(2.0f, 1.3f), {0, 3.85f}, 1.8f),
                        P("Hands", S::Arrow(0.25f, 0.55f, 1.0f, 0.4f).Rotated(-30), {0.1f, 2.7f}, 0.1f),
                        P("Bell", S::Bell(0.9f, 0.9f, 6), {0, 4.9f}, 0.6f)};
    t["Fire Truck"] = {P("Tank", S::RoundedRectangle(2.6f, 1.2f, 0.25f, 2), {-0.6f, 1.0f}, 1.4f),
                       P("Cab", S::Points({{-0.7f, -0.7f}, {0.8f, -0.7f}, {0.8f, 0}, {0.4f, 0.7f}, {-0.7f, 0.7f}}),
                         {1.3f, 1.1f}, 1.4f),
                       P("Ladder", S::Parallelogram(2.8f, 0.45f, 0.4f).Rotated(8), {-0.5f, 1.9f}, 0.6f),
                       P("Wheel", S::Ellipse(0.9f, 0.9f, 10), {1.2f, 0.4f}, 0.4f),
                       P("Siren", S::Arch(0.6f, 0.5f, 4), {1.1f, 2.05f}, 0.4f)};
    t["Pirate Ship"] = {P("Hull", S::Points({{-1.5f, -0.6f}, {1.3f, -0.6f}, {2.0f, 0.4f}, {0.9f, 0.2f}, {-1.2f, 0.2f},
                                              {-1.9f, 0.6f}}),
                          {0, 0.6f}, 1.2f),
                        P("Main Sail", S::Points({{-0.9f, -0.8f}, {0.9f, -0.8f}, {1.1f, 0}, {0.9f, 0.8f}, {-0.9f, 0.8f},
                                                  {-0.7f, 0}}),
                          {0, 2.2f}, 0.3f),
                        P("Mast", S::Rectangle(0.35f, 3.0f), {0, 2.3f}, 0.35f),
                        P("Crow's Nest", S::Trapezoid(0.5f, 0.8f, 0.45f), {0, 3.8f}, 0.6f),
                        P("Flag", S::Points({{0, -0.35f}, {1.0f, -0.35f}, {0.7f, 0}, {1.0f, 0.35f}, {0, 0.35f}}),
                          {0.5f, 4.4f}, 0.1f)};
    t["Space Shuttle"] = {P("Orbiter", S::Points({{-0.5f, -1.6f}, {0.5f, -1.6f}, {0.5f, 0.8f}, {0, 1.6f}, {-0.5f, 0.8f}}),
                            {0, 2.0f}, 0.8f),
                          P("Wings", S::Trapezoid(2.6f, 0.8f, 1.2f), {0, 1.0f}, 0.3f),
                          P("Tank", S::Arch(0.9f, 3.4f, 6), {0.9f, 2.0f}, 0.9f),
                          P("Booster", S::Arch(0.5f, 3.0f, 4), {-0.85f, 1.8f}, 0.5f),
                          P("Engine Bell", S::Trapezoid(0.9f, 0.5f, 0.5f), {0, 0.15f}, 0.8f)};
    t["Dragon"] = {P("Body", S::Ellipse(2.6f, 1.5f, 12), {0, 1.6f}, 1.2f),
                   P("Head", S::Points({{-0.5f, -0.4f}, {0.6f, -0.35f}, {1.0f, -0.1f}, {0.6f, 0.1f}, {0.3f, 0.5f},
                                        {0, 0.3f}, {-0.4f, 0.5f}}),
                     {1.6f, 3.0f}, 0.7f),
                   P("Wing", S::Points({{-1.2f, -0.5f}, {-0.6f, -0.3f}, {-0.2f, -0.6f}, {0.2f, -0.3f}, {0.7f, -0.6f},
                                        {1.2f, 0.6f}, {-1.0f, 0.5f}}),
                     {0, 2.9f}, 0.15f),
                   P("Tail", S::Points({{0, -0.3f}, {0, 0.3f}, {-0.8f, 0.1f}, {-1.2f, 0.5f}, {-1.5f, -0.05f}, {-1.2f, -0.5f},
                                        {-0.8f, -0.15f}}),
                     {-1.3f, 1.3f}, 0.5f),
                   P("Flame", S::Drop(0.8f, 1.4f, 8).Rotated(-90), {2.8f, 2.9f}, 0.2f)};
    t["Unicorn"] = {P("Body", S::Ellipse(2.5f, 1.3f, 12), {0, 1.5f}, 1.0f),
                    P("Head", S::Points({{-0.35f, -0.7f}, {0.35f, -0.7f}, {0.5f, 0.1f}, {1.1f, -0.05f}, {1.2f, 0.35f},
                                         {0.5f, 0.8f}, {-0.15f, 0.75f}}),
                      {1.2f, 2.5f}, 0.6f),
                    P("Horn", S::Triangle(0.4f, 1.2f).Rotated(-25), {1.25f, 3.6f}, 0.3f),
                    P("Mane", S::Cloud(1.6f, 0.7f, 4, 4).Rotated(75), {0.7f, 2.8f}, 0.3f),
                    P("Tail", S::Drop(0.7f, 1.4f, 7).Rotated(140), {-1.5f, 1.6f}, 0.2f)};
    t["Owl"] = {P("Body", S::Ellipse(2.0f, 2.6f, 12), {0, 1.3f}, 1.4f),
                P("Face", S::Heart(1.7f, 14).Rotated(180), {0, 2.3f}, 0.2f),
                P("Eye", S::Ellipse(0.7f, 0.7f, 10), {0.4f, 2.4f}, 0.1f),
                P("Wing", S::Drop(0.8f, 1.8f, 8).Rotated(170), {-1.0f, 1.2f}, 0.4f),
                P("Beak", S::Diamond(0.4f, 0.6f), {0, 2.05f}, 0.3f)};
}

void FinalToys(Toys& t) {
    t["Penguin"] = {P("Body", S::Ellipse(1.9f, 3.0f, 12), {0, 1.6f}, 1.5f),
                    P("Belly", S::Ellipse(1.3f, 2.2f, 12), {0, 1.3f}, 0.1f),
                    P("Flipper", S::Drop(0.5f, 1.5f, 7).Rotated(165), {-1.0f, 1.6f}, 0.25f),
                    P("Feet", S::Cloud(1.4f, 0.4f, 3, 4), {0, 0.1f}, 0.8f),
                    P("Beak", S::Triangle(0.5f, 0.45f).Rotated(-90), {0.3f, 2.6f}, 0.3f),
                    P("Eye", S::Ellipse(0.4f, 0.45f, 8), {0.35f, 2.85f}, 0.1f)};
    t["Elephant"] = {P("Body", S::Ellipse(2.8f, 1.8f, 12), {-0.3f, 1.6f}, 1.8f),
                     P("Head", S::Ellipse(1.5f, 1.4f, 10), {1.2f, 2.3f}, 1.2f),
                     P("Ear", S::Heart(1.3f, 14).Rotated(-100), {0.8f, 2.3f}, 0.15f),
                     P("Trunk", S::Points({{-0.25f, 0.6f}, {0.25f, 0.6f}, {0.3f, -0.3f}, {0.6f, -0.6f}, {0.5f, -0.85f},
                                           {0.05f, -0.5f}, {-0.2f, -0.1f}}),
                       {1.8f, 1.5f}, 0.4f),
                     P("Leg", S::Rectangle(0.55f, 1.0f), {-1.0f, 0.5f}, 0.55f),
                     P("Tail", S::Drop(0.35f, 0.9f, 5).Rotated(150), {-1.8f, 1.7f}, 0.1f)};
    t["Giraffe"] = {P("Body", S::Ellipse(2.2f, 1.2f, 12), {-0.3f, 2.0f}, 1.0f),
                    P("Neck", S::Parallelogram(0.55f, 2.2f, 0.9f), {0.8f, 3.3f}, 0.5f),
                    P("Head", S::Points({{-0.3f, -0.3f}, {0.2f, -0.35f}, {0.75f, -0.2f}, {0.8f, 0.1f}, {0.2f, 0.3f},
                                         {-0.3f, 0.35f}}),
                      {1.3f, 4.5f}, 0.45f),
                    P("Leg", S::Rectangle(0.35f, 1.5f), {-0.9f, 0.75f}, 0.35f),
                    P("Ossicone", S::Arch(0.3f, 0.55f, 4), {1.1f, 4.95f}, 0.2f),
                    P("Spot", S::Cloud(0.9f, 0.6f, 3, 4), {-0.4f, 2.1f}, 0.05f)};
    t["Whale"] = {P("Body", S::Points({{-1.6f, -0.3f}, {-0.6f, -0.9f}, {0.8f, -0.9f}, {1.7f, -0.3f}, {1.8f, 0.3f},
                                        {1.2f, 0.8f}, {-0.2f, 0.8f}, {-1.6f, 0.25f}}),
                    {0, 1.2f}, 1.6f),
                  P("Fluke", S::Points({{0.3f, -0.25f}, {0.3f, 0.25f}, {-0.4f, 0.7f}, {-0.6f, 0.5f}, {-0.35f, 0},
                                        {-0.6f, -0.5f}, {-0.4f, -0.7f}}),
                    {-1.9f, 1.5f}, 0.2f),
                  P("Fin", S::Drop(0.5f, 1.1f, 6).Rotated(200), {0.3f, 0.5f}, 0.15f),
                  P("Spout", S::Cloud(1.2f, 0.6f, 3, 4), {1.0f, 2.6f}, 0.3f),
                  P("Belly", S::Ellipse(2.2f, 0.6f, 12), {0.2f, 0.6f}, 0.1f),
                  P("Eye", S::Ellipse(0.35f, 0.35f, 8), {1.2f, 1.3f}, 0.1f)};
    t["Crown"] = {P("Band", S::RoundedRectangle(2.8f, 0.8f, 0.2f, 2), {0, 0.4f}, 2.0f),
                  P("Points", S::Points({{-1.4f, -0.5f}, {1.4f, -0.5f}, {1.5f, 0.7f}, {0.8f, 0.05f}, {0.4f, 0.9f},
                                         {0, 0.1f}, {-0.4f, 0.9f}, {-0.8f, 0.05f}, {-1.5f, 0.7f}}),
                    {0, 1.3f}, 2.0f),
                  P("Gem", S::Diamond(0.6f, 0.8f), {0, 0.4f}, 0.15f),
                  P("Cross", S::Cross(0.8f, 0.25f), {0, 2.5f}, 0.2f),
                  P("Jewel", S::Star(6, 0.45f, 0.25f), {0.9f, 0.4f}, 0.1f),
                  P("Orb", S::Ellipse(0.6f, 0.6f, 10), {0, 2.0f}, 0.6f)};
    t["Treasure Chest"] = {P("Box", S::Rectangle(2.8f, 1.5f), {0, 0.75f}, 1.8f),
                           P("Lid", S::Arch(2.8f, 1.6f, 8).Scaled({1, 0.6f}), {0, 1.9f}, 1.8f),
                           P("Lock", S::Shield(0.6f, 0.8f, 3), {0, 1.45f}, 0.2f),
                           P("Strap", S::Rectangle(0.35f, 2.4f), {-0.9f, 1.2f}, 1.85f),
                           P("Gem", S::Diamond(0.5f, 0.7f), {0, 2.3f}, 0.15f),
                           P("Coin", S::Ellipse(0.6f, 0.6f, 10), {1.7f, 0.3f}, 0.1f)};
    t["Trophy"] = {P("Cup", S::Points({{-0.3f, -0.9f}, {0.3f, -0.9f}, {0.9f, -0.5f}, {1.2f, 0.1f}, {1.2f, 0.9f},
                                        {-1.2f, 0.9f}, {-1.2f, 0.1f}, {-0.9f, -0.5f}}),
                     {0, 2.8f}, 1.6f),
                   P("Handle", S::Crescent(1.0f, 0.25f, 8).Rotated(0), {1.3f, 3.0f}, 0.2f),
                   P("Stem", S::Trapezoid(0.4f, 0.25f, 0.9f), {0, 1.5f}, 0.3f),
                   P("Base", S::Trapezoid(1.6f, 1.0f, 0.6f), {0, 0.3f}, 1.2f),
                   P("Star", S::Star(5, 0.5f, 0.22f), {0, 2.9f}, 0.1f),
                   P("Plaque", S::RoundedRectangle(0.9f, 0.35f, 0.1f, 1), {0, 0.3f}, 0.05f)};
    t["Phoenix"] = {P("Body", S::Drop(1.2f, 2.0f, 9).Rotated(-20), {0, 2.0f}, 0.9f),
                    P("Wing", S::Points({{-0.2f, -0.4f}, {1.6f, 0.2f}, {1.3f, 0.35f}, {1.6f, 0.6f}, {1.1f, 0.65f},
                                         {1.3f, 1.0f}, {0.6f, 0.8f}, {-0.2f, 0.3f}}),
                      {0.4f, 2.6f}, 0.15f),
                    P("Tail", S::Points({{0.2f, 0.4f}, {-0.2f, 0.4f}, {-0.7f, -0.6f}, {-0.3f, -0.4f}, {0, -1.0f},
                                         {0.3f, -0.4f}, {0.7f, -0.6f}}),
                      {-0.2f, 0.6f}, 0.2f),
                    P("Head", S::Points({{-0.3f, -0.3f}, {0.3f, -0.25f}, {0.7f, 0}, {0.3f, 0.1f}, {0.2f, 0.35f}, {-0.25f, 0.3f}}),
                      {0.5f, 3.4f}, 0.5f),
                    P("Crest", S::Star(4, 0.45f, 0.18f), {0.3f, 3.9f}, 0.1f),
                    P("Flame", S::Drop(0.7f, 1.3f, 8), {-0.6f, 3.3f}, 0.2f)};
}

void DailyToys(Toys& t) {
    t["Kite"] = {P("Sail", S::Diamond(2.0f, 3.0f), {0, 3.0f}, 0.1f),
                 P("Bow", S::Points({{-0.6f, -0.35f}, {0, -0.1f}, {0.6f, -0.35f}, {0.6f, 0.35f}, {0, 0.1f}, {-0.6f, 0.35f}}),
                   {0.4f, 1.0f}, 0.1f),
                 P("Tail", S::Drop(0.7f, 1.3f, 6).Rotated(200), {0.1f, 0.3f}, 0.1f)};
    t["Yo-yo"] = {P("Disc", S::Ellipse(2.2f, 2.2f, 10), {0, 1.2f}, 0.5f),
                  P("Hub", S::Ellipse(0.9f, 0.9f, 8), {0, 1.2f}, 0.9f),
                  P("String Loop", S::Drop(0.6f, 1.0f, 6), {0, 2.8f}, 0.05f)};
    t["Snow Globe"] = {P("Globe", S::Ellipse(2.4f, 2.4f, 12), {0, 2.0f}, 2.4f),
                       P("Base", S::Trapezoid(2.2f, 1.7f, 0.7f), {0, 0.35f}, 1.8f),
                       P("Tree", S::Points({{-0.15f, -0.8f}, {0.15f, -0.8f}, {0.15f, -0.6f}, {0.7f, -0.6f}, {0.3f, -0.1f},
                                            {0.5f, -0.1f}, {0, 0.8f}, {-0.5f, -0.1f}, {-0.3f, -0.1f}, {-0.7f, -0.6f},
                                            {-0.15f, -0.6f}}),
                         {0, 1.9f}, 0.3f),
                       P("Snowflake", S::Star(6, 0.5f, 0.2f), {0.6f, 2.7f}, 0.05f)};
    t["Paper Crane"] = {P("Body", S::Diamond(1.8f, 1.2f), {0, 1.2f}, 0.8f),
                        P("Wing", S::Points({{-0.9f, -0.4f}, {0.9f, -0.4f}, {0.2f, 1.1f}}), {0, 2.1f}, 0.05f),
                        P("Neck", S::Parallelogram(0.35f, 1.4f, 0.8f), {1.1f, 1.8f}, 0.1f),
                        P("Tail", S::Triangle(0.5f, 1.3f).Rotated(40), {-1.1f, 1.8f}, 0.1f)};
    t["Jack-in-the-Box"] = {P("Box", S::Rectangle(2.0f, 1.8f), {0, 0.9f}, 2.0f),
                            P("Lid", S::Parallelogram(2.0f, 0.35f, 0.6f).Rotated(-30), {-1.2f, 2.3f}, 2.0f),
                            P("Spring", S::Points({{0, -0.8f}, {0.4f, -0.8f}, {0, -0.4f}, {0.4f, 0}, {0, 0.4f}, {0.4f, 0.8f},
                                                   {0, 0.8f}, {-0.4f, 0.4f}, {0, 0}, {-0.4f, -0.4f}}),
                              {0, 2.6f}, 0.4f),
                            P("Head", S::Ellipse(1.0f, 1.0f, 10), {0, 3.8f}, 0.9f),
                            P("Hat", S::Star(3, 0.7f, 0.3f), {0, 4.6f}, 0.6f)};
    t["Carousel"] = {P("Canopy", S::Points({{-1.8f, -0.3f}, {-1.2f, -0.5f}, {-0.6f, -0.3f}, {0, -0.5f}, {0.6f, -0.3f},
                                            {1.2f, -0.5f}, {1.8f, -0.3f}, {0, 0.9f}}),
                       {0, 4.0f}, 2.8f),
                     P("Platform", S::RoundedRectangle(3.4f, 0.6f, 0.25f, 2), {0, 0.3f}, 2.8f),
                     P("Pole", S::Rectangle(0.3f, 3.0f), {0, 2.1f}, 0.3f),
                     P("Horse", S::Points({{-0.8f, -0.3f}, {0.6f, -0.3f}, {0.7f, 0.2f}, {1.0f, 0.6f}, {0.7f, 0.8f},
                                           {0.4f, 0.3f}, {-0.8f, 0.3f}}),
                       {0.9f, 1.8f}, 0.4f),
                     P("Pennant", S::Triangle(0.5f, 0.9f).Rotated(-90), {0.3f, 5.1f}, 0.05f)};
}

const Toys& All() {
    static const Toys toys = [] {
        Toys t;
        EarlyToys(t);
        MiddleToys(t);
        LateToys(t);
        FinalToys(t);
        DailyToys(t);
        return t;
    }();
    return toys;
}

}  // namespace

const std::vector<PartOutline>& ToyOutlines::Parts(const std::string& toyName) {
    static const std::vector<PartOutline> none;
    const auto it = All().find(toyName);
    return it == All().end() ? none : it->second;
}

std::vector<std::string> ToyOutlines::ToyNames() {
    std::vector<std::string> names;
    for (const auto& [name, parts] : All()) names.push_back(name);
    return names;
}

}  // namespace nf::content
