// The rewrite of pictures for SDL_image's reader, where the comparison with librsvg cannot
// tell: the boxes of shapes drawn turned (the reference is given the same boxes), text that
// must be left alone, and dashes that must come out the same on every load.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "SvgRasterizer.h"
#include "SvgRewrite.h"

using namespace fc;

namespace {

const char* kHead =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 "
    "100\"><defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\"/><stop "
    "offset=\"1\" stop-color=\"#000\"/></linearGradient></defs>";

// The box a copied gradient was laid over: its gradientTransform "matrix(w 0 0 h x y)".
bool copiedBox(const std::string& svg, double box[4]) {
    const char* at = std::strstr(svg.c_str(), "gradientTransform=\"matrix(");
    double b, c;
    return at && std::sscanf(at + 26, "%lf %lf %lf %lf %lf %lf", &box[2], &b, &c, &box[3], &box[0],
                             &box[1]) == 6;
}

}  // namespace

TEST(SvgRewrite, GradientsOfTurnedShapesSpanTheShapesOwnBox) {
    struct Case {
        const char* shape;
        double x, y, w, h;
    };
    for (const Case& c : std::vector<Case>{
             {"<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\" rx=\"5\"", 10, 20, 30, 40},
             {"<circle cx=\"50\" cy=\"50\" r=\"10\"", 40, 40, 20, 20},
             {"<ellipse cx=\"50\" cy=\"40\" rx=\"20\" ry=\"5\"", 30, 35, 40, 10},
             {"<line x1=\"5\" y1=\"60\" x2=\"25\" y2=\"10\"", 5, 10, 20, 50},
             {"<polygon points=\"0,0 10,5 4,20\"", 0, 0, 10, 20},
             // Curves by where they reach, not by their control points.
             {"<path d=\"M0,0 C0,-10 10,-10 10,0\"", 0, -7.5, 10, 7.5},
             {"<path d=\"M0,0 Q5,10 10,0 T20,0\"", 0, -5, 20, 10},
             {"<path d=\"M0,0 C0,10 10,10 10,0 S20,-10 20,0\"", 0, -7.5, 20, 15},
             {"<path d=\"M0,0 A10,10 0 0,1 20,0\"", 0, -10, 20, 10},  // the upper half circle
             {"<path d=\"M0,0 A10,10 0 1,0 20,0\"", 0, 0, 20, 10},    // the lower one
             {"<path d=\"M0,0 a5,10 0 0110,0\"", 0, -10, 10, 10},     // flags run together
             {"<path d=\"m10,10 h20 v10 h-20 z m5,-8 l1,1\"", 10, 2, 20, 18},
         }) {
        SCOPED_TRACE(c.shape);
        std::string svg = std::string(kHead) + "<g transform=\"rotate(30)\">" + c.shape +
                          " fill=\"url(#g)\"/></g></svg>";
        double box[4];
        ASSERT_TRUE(copiedBox(rewriteSvgForReader(svg, SvgReader::Librsvg).value_or(""), box));
        // Arcs are measured on their cubic curves, within a few thousandths.
        EXPECT_NEAR(box[0], c.x, 0.01);
        EXPECT_NEAR(box[1], c.y, 0.01);
        EXPECT_NEAR(box[2], c.w, 0.01);
        EXPECT_NEAR(box[3], c.h, 0.01);
        // Unturned, the reference measures the box itself; the desktop's reader cannot.
        std::string flat = std::string(kHead) + c.shape + " fill=\"url(#g)\"/></svg>";
        EXPECT_EQ(rewriteSvgForReader(flat, SvgReader::Librsvg).value_or(""), flat);
        ASSERT_TRUE(copiedBox(rewriteSvgForReader(flat).value_or(""), box));
        EXPECT_NEAR(box[0], c.x, 0.01);
        EXPECT_NEAR(box[3], c.h, 0.01);
    }
}

TEST(SvgRewrite, TextThatIsNotWellFormedIsNotHandedOn) {
    for (const char* svg : {
             "<svg width=\"10\" height=\"10\"><rect fill=url(#g) opacity=\"0.5\"/></svg>",
             "<svg width=\"10\" height=\"10\"><g opacity=\"0.5\"><rect opacity=\"0.5\"",
             "<svg width=\"10\" height=\"10\"><rect x=\"1\" y/></svg>",
             "<svg width=\"10\" height=\"10\"><!-- <g opacity=\"0.5\"> </svg>",
             "<svg width=\"10\" height=\"10\"><stop stop-color=\"#000\"\x01></svg>",
         }) {
        EXPECT_FALSE(rewriteSvgForReader(svg)) << svg;
        std::string error;
        EXPECT_EQ(SvgRasterizer::rasterize(svg, 10, 10, error), nullptr) << svg;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SvgRewrite, WhatItDoesNotUnderstandIsLeftAsItIs) {
    for (const char* svg : {
             "",
             "<rect opacity=\"0.5\"/><svg/>",
             "<svg width=\"10\" height=\"10\"><!-- <g opacity=\"0.5\"> --><rect/></svg>",
             "<svg><defs><linearGradient id=\"g\"/></defs><path d=\"M0,0 X5\" "
             "fill=\"url(#g)\"/><rect width=\"0\" height=\"5\" fill=\"url(#h)\"/></svg>",
         })
        EXPECT_EQ(rewriteSvgForReader(svg).value_or("not read"), svg);
}

TEST(SvgRewrite, DashedStrokesComeOutTheSameOnEveryLoad) {
    // Dashes that end on rounded corners, where the reader's own dashes read values it never
    // set: what they get depends on what was drawn before. Another picture comes in between.
    auto picture = [](int size, const char* dashes) {
        std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                          std::to_string(size) + "\" height=\"" + std::to_string(size) +
                          "\" viewBox=\"0 0 64 64\">";
        for (int i = 0; i < 4; ++i)
            svg += "<rect x=\"" + std::to_string(2 + 3 * i) + "\" y=\"" +
                   std::to_string(2 + 5 * i) + "\" width=\"" + std::to_string(40 - 6 * i) +
                   "\" height=\"30\" rx=\"4\" fill=\"none\" stroke=\"#eef2ff\" "
                   "stroke-width=\"3\" stroke-linejoin=\"round\" stroke-dasharray=\"" +
                   dashes + "\"/>";
        return svg + "</svg>";
    };
    auto draw = [](const std::string& svg, int size) {
        std::string error;
        SDL_Surface* s = SvgRasterizer::rasterize(svg, size, size, error);
        EXPECT_NE(s, nullptr) << error;
        if (!s) return std::string();
        std::string pixels(static_cast<const char*>(s->pixels), std::size_t(s->pitch) * s->h);
        SDL_FreeSurface(s);
        return pixels;
    };
    std::string first = draw(picture(64, "8 6"), 64);
    draw(picture(256, "5 3 2"), 256);
    EXPECT_EQ(draw(picture(64, "8 6"), 64), first);
}
