#pragma once
// The common part of every support and load attached to a node: what the model
// builder gives it, its information texts and its 3D symbol mesh; the render
// layer draws it from these.

#include "geometry/ICapSupportInterface.h"
#include "geometry/supports/SupportDxf.h"
#include "geometry/supports/SupportKinds.h"
#include "geometry/supports/SupportTexts.h"
#include "geometry/supports/SupportVec.h"
#include "geometry/supports/SymbolMesh.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class SupportBase : public ICapSupportInterface {
public:
    SupportBase(std::uint32_t kindCode, tv::SupportTextKind texts);
    ~SupportBase() override = default;
    SupportBase(const SupportBase&) = delete;
    SupportBase& operator=(const SupportBase&) = delete;

    // --- operations --------------------------------------------------------
    virtual bool IsShown() const { return shownByKind == 1 && shown == 1; }
    // The support's kind is switched on (whatever its own shown flag says).
    bool IsShownByKind() const { return shownByKind == 1; }
    // Language 1 is English, any other value Russian; the text is UTF-8.
    virtual void GetInfoText(std::string& out, int language) const;
    // " name " (the damper: " name"); empty when the support has no name.
    virtual void GetLabelText(std::string& out) const;
    // Adds the vector to every vertex of the symbol meshes.
    void Move(const tv::SVec3& v);
    virtual void LiftRods() {}
    virtual void LowerRods() {}
    virtual void ScaleCoil(float /*factor*/) {}
    virtual void ScaleSpring(float /*factor*/) {}
    // Rescales the symbol about the position, from the stored scale to k.
    void SetScale(float k);
    virtual void SetKindVector(float /*x*/, float /*y*/, float /*z*/) {}
    virtual int GetRotateAngle() const { return 0; }
    virtual void SetRotateAngle(int /*degrees*/) {}
    // Asks for the 3D symbol; `limit` is the model's symbol limit, used only
    // when the rigid mark is set. The symbol is made on first use (drawing,
    // picking, export, scaling), so a plant whose supports are never shown
    // never pays for their meshes. Kinds without a symbol build nothing.
    void BuildSymbol(float limit);
    // Makes a symbol asked for by BuildSymbol now; the queries below and every
    // change of the symbol call it first.
    void EnsureSymbol() const;
    // The support's DXF entities; x is the export's extradata size, the scale
    // base of the block references. The spring support writes nothing.
    void WriteDxf(tv::SupportDxfSink& out, float x) const
    {
        EnsureSymbol();
        WriteSymbolDxf(out, x);
    }
    virtual void GetShortName(std::string& out, int language) const;

    // --- what the model builder fills ----------------------------------------
    // 8-bit text in the file's code page, at most 80 characters are kept.
    void SetName(std::string_view ansiName);
    // 8-bit result text, starting with CR LF; empty for none.
    void SetResultText(std::string ansiText) { resultText = std::move(ansiText); }
    // Up to 8 UTF-16 characters of the node label.
    void SetLabel(const char16_t* label, int length = 8);
    void SetPosition(const tv::SVec3& p) { EnsureSymbol(); position = p; }
    // A size of 0 (at most 1.1920929e-7 in magnitude) becomes 10.
    void SetSize(float s);
    void SetDirection(const tv::SVec3& d) { EnsureSymbol(); direction = d; }
    void SetRigidMark(bool rigid) { EnsureSymbol(); rigidMark = rigid ? 1 : 0; }
    void SetFaulty(int status) { faulty = status; }
    void SetCount(int c) { count = c; }
    void SetSeismicValue(int v) { seismicValue = v; }
    void SetIndex(int i) { index = i; }
    void SetShownByKind(bool on) { shownByKind = on ? 1 : 0; }
    void SetShown(bool on) { shown = on ? 1 : 0; }
    void SetOffset(const tv::SVec3& o) { offset = o; }

    // --- blinking of faulty supports ------------------------------------------
    // A tick of the view's blink timer.
    void ToggleBlink() { if (faulty) blinkPhase = blinkPhase ? 0 : 1; }
    void StopBlink() { blinkPhase = 1; }
    // True while a faulty support is in the dark half of its blink.
    bool IsBlinkedOut() const { return faulty != 0 && blinkPhase == 0; }

    // --- queries --------------------------------------------------------------
    std::uint32_t KindCode() const { return kindCode; }
    const std::string& Name() const { return name; }
    const std::string& ResultText() const { return resultText; }
    const char16_t* Label() const { return label; }
    tv::SVec3 Position() const { return position; }
    tv::SVec3 Direction() const { EnsureSymbol(); return direction; }
    tv::SVec3 Offset() const { return offset; }
    float Size() const { return size; }
    float Scale() const { return scale; }
    int Faulty() const { return faulty; }
    int Count() const { return count; }
    int BlinkPhase() const { return blinkPhase; }
    int SeismicValue() const { return seismicValue; }
    int Index() const { return index; }
    bool RigidMark() const { return rigidMark != 0; }
    int IndexCount() const { EnsureSymbol(); return indexCount; }
    const tv::SymbolMesh& Mesh() const { EnsureSymbol(); return mesh; }
    // Double supports are drawn as a pair (hangers, spring supports, rod hangers).
    virtual bool CanBeDouble() const { return false; }
    // Where the leader of a shifted symbol ends.
    virtual tv::SVec3 LeaderEnd(bool lineModel) const { return position + offset; }
    virtual bool HasLeader(bool lineModel) const { return !offset.isZero(); }
    // Shift leader colour of a double support's members.
    virtual tv::Rgb PairLeaderColour() const { return {0.0f, 0.6f, 0.8f}; }
    // Height of the pair members' glyphs above the node (rod hanger in 3D).
    virtual float PairLift(bool lineModel) const { return 0.0f; }
    virtual float PairDistance(bool lineModel) const { return 3.0f * size * scale; }

protected:
    // Builds the symbol now (the support's kind decides what it is).
    virtual void MakeSymbol(float limit);
    // Move's and WriteDxf's work on a symbol that exists.
    virtual void MoveSymbol(const tv::SVec3& v);
    virtual void WriteSymbolDxf(tv::SupportDxfSink& /*out*/, float /*x*/) const {}
    // Vertices rescaled by SetScale, inclusive; an empty range scales nothing.
    virtual std::pair<int, int> ScaleRange() const { return {0, -1}; }
    // Second meshes scaled along with the symbol (coils).
    virtual void ScaleFollowUp(float /*factor*/) {}

    // Build helpers: the direction normalised, and the user's scale put back
    // on a freshly built (scale 1) symbol.
    void NormaliseDirection() { direction = tv::normalisedOrSame(direction); }
    void ApplyStoredScale();
    // The reduced size s' of a limited build: L / 2 when L < int(2 s), else s.
    float LimitedSize(float limit) const;
    bool Limited(float limit, float factor) const;
    // A builder over the mesh, with the support's position, size and direction.
    tv::SymbolBuilder Builder(tv::SymbolMesh& target) const;

    std::string name;           // 8-bit, at most 80 characters
    std::string resultText;     // 8-bit, empty for none
    int blinkPhase = 1;
    int faulty = 0;
    int count = 1;
    char16_t label[9] = {};
    int shownByKind = 0;
    int shown = 1;
    std::uint32_t kindCode;
    tv::SVec3 position;
    float size = 0.0f;
    float scale = 1.0f;
    tv::SVec3 direction;
    tv::SVec3 offset;
    int indexCount = 0;
    tv::SymbolMesh mesh;
    int rigidMark = 0;
    int seismicValue = 0;
    int index = 0;

private:
    // BuildSymbol's limit while the symbol waits to be made.
    mutable bool symbolPending = false;
    float pendingLimit = 0.0f;

    tv::SupportTextKind textKind;
};
