<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>%1을(를) 사용하려면 Lumrik을 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>브라우저 접근</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik이 %1에서 재생 중인 탭을 확인할 수 있습니다</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Lumrik이 %1에서 재생 중인 탭을 확인하도록 허용하세요</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>%1에 대해 차단됨</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>상태를 보려면 Chrome, Chromium 또는 Brave를 여세요</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>로그인할 때 Lumrik을 자동으로 엽니다</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>승인을 기다리는 중입니다. %1에서 Lumrik을 허용하세요.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik을 로그인 항목에 추가하지 못했습니다. %1에서 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik을 로그인 항목에서 제거하지 못했습니다. %1에서 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>데스크톱의 시작 프로그램 설정</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>로그인 항목</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>자동 시작 폴더 열기</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>설치된 앱에서 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>로그인할 때 Lumrik 열기</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>키체인 작업에 실패했습니다(상태 %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>%1퍼센트 상승</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>%1퍼센트 하락</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>변동 없음</translation>
    </message>
</context>
</TS>
