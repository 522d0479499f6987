// The Windows resources of both executables as the platform reads them back: the version
// record (numbers, language, code page, names) and the icon groups with their images.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The wide forms of RT_ICON and RT_GROUP_ICON, whatever UNICODE says.
const LPCWSTR kIconType = MAKEINTRESOURCEW(3);
const LPCWSTR kIconGroupType = MAKEINTRESOURCEW(14);

struct ProgramResources {
    const char* name;
    const wchar_t* path;
    const wchar_t* iconGroup;  // a numeric id as MAKEINTRESOURCE, or a name
    std::vector<int> iconSizes;
    const wchar_t* description;
    DWORD build;                // the fourth version number
    const wchar_t* versionText;
};

const ProgramResources kPrograms[] = {
    {"Flonix", FLONIX_EXE, MAKEINTRESOURCEW(128), {32, 16}, L"二进制浮点数转换", 1, L"1, 0, 0, 1"},
    // The window says "测试版本1.0.0.3", and the record follows it.
    {"Tarvox", TARVOX_EXE, L"IDI_ICON1", {32}, L"校验码计算", 3, L"1, 0, 0, 3"},
};

class VersionRecord {
public:
    explicit VersionRecord(const wchar_t* path) {
        DWORD ignored = 0;
        const DWORD size = ::GetFileVersionInfoSizeW(path, &ignored);
        m_data.resize(size);
        m_valid = size > 0 && ::GetFileVersionInfoW(path, 0, size, m_data.data());
    }
    bool valid() const { return m_valid; }

    const VS_FIXEDFILEINFO* Fixed() {
        return static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\"));
    }
    std::vector<WORD> Translation() {
        UINT length = 0;
        const auto* words = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", &length));
        return words == nullptr ? std::vector<WORD>{} : std::vector<WORD>(words, words + length / 2);
    }
    std::wstring String(const std::wstring& key) {
        const auto* text = static_cast<const wchar_t*>(
            Query((L"\\StringFileInfo\\080404B0\\" + key).c_str()));
        return text == nullptr ? L"(missing)" : text;
    }

private:
    void* Query(const wchar_t* key, UINT* length = nullptr) {
        void* value = nullptr;
        UINT size = 0;
        if (!m_valid || !::VerQueryValueW(m_data.data(), key, &value, &size)) return nullptr;
        if (length != nullptr) *length = size;
        return value;
    }

    std::vector<std::byte> m_data;
    bool m_valid = false;
};

TEST(WindowsResources, VersionRecordsReadBack) {
    for (const ProgramResources& program : kPrograms) {
        SCOPED_TRACE(program.name);
        VersionRecord record(program.path);
        ASSERT_TRUE(record.valid()) << "no version record";

        const VS_FIXEDFILEINFO* fixed = record.Fixed();
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        // 1.0.0.build: major and minor in the high word, patch and build in the low one.
        EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
        EXPECT_EQ(fixed->dwFileVersionLS, program.build);
        EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
        EXPECT_EQ(fixed->dwProductVersionLS, program.build);
        EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));

        EXPECT_EQ(record.Translation(), (std::vector<WORD>{0x0804, 0x04B0}));

        const std::wstring name(program.name, program.name + std::strlen(program.name));
        EXPECT_EQ(record.String(L"InternalName"), name);
        EXPECT_EQ(record.String(L"OriginalFilename"), name);
        EXPECT_EQ(record.String(L"ProductName"), name);
        EXPECT_EQ(record.String(L"FileDescription"), program.description);
        EXPECT_EQ(record.String(L"FileVersion"), program.versionText);
        EXPECT_EQ(record.String(L"ProductVersion"), program.versionText);
    }
}

// The group directory that ties an icon resource to its images.
#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// Adds each resource name to the vector that list points at ("#<id>" for a numbered one). A
// named function, as a lambda's pointer would have the wrong calling convention on 32-bit x86.
BOOL CALLBACK AddResourceName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
    auto* names = reinterpret_cast<std::vector<std::wstring>*>(list);
    names->push_back(IS_INTRESOURCE(name)
                         ? L"#" + std::to_wstring(reinterpret_cast<std::uintptr_t>(name))
                         : std::wstring(name));
    return TRUE;
}

TEST(WindowsResources, IconGroupsHoldTheirSixteenColourImages) {
    for (const ProgramResources& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const HMODULE module = ::LoadLibraryExW(
            program.path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr);

        const HRSRC found = ::FindResourceW(module, program.iconGroup, kIconGroupType);
        ASSERT_NE(found, nullptr) << "no icon group";
        const auto* header = static_cast<const IconGroupHeader*>(
            ::LockResource(::LoadResource(module, found)));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->type, 1);
        ASSERT_EQ(header->count, program.iconSizes.size());
        const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
        for (std::size_t i = 0; i < program.iconSizes.size(); ++i) {
            SCOPED_TRACE(program.iconSizes[i]);
            EXPECT_EQ(entries[i].width, program.iconSizes[i]);
            EXPECT_EQ(entries[i].height, program.iconSizes[i]);
            EXPECT_EQ(entries[i].colorCount, 16);
            EXPECT_EQ(entries[i].bitCount, 4);
            // The image itself is there, under the id the group names.
            EXPECT_NE(::FindResourceW(module, MAKEINTRESOURCEW(entries[i].id), kIconType), nullptr);
        }
        // The group the desktop shows for the file comes first.
        std::vector<std::wstring> groups;
        ::EnumResourceNamesW(module, kIconGroupType, AddResourceName,
                             reinterpret_cast<LONG_PTR>(&groups));
        ASSERT_FALSE(groups.empty());
        EXPECT_EQ(groups.size(), 1u);
        ::FreeLibrary(module);
    }
}

}  // namespace
