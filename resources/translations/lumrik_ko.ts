<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>화면 상단을 활용합니다: 암호화폐와 주식 시세, 변환기, 음악, 클립보드, 캘린더, 파일 트레이.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>투어</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>환영 투어</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>소개와 권한 단계를 다시 보여 줍니다.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>투어 다시 보기</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>노치 투어</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>노치 안내 투어를 다시 보여 줍니다.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>공유…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>노치 공유하기</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>게시할 노치 이미지. 예시 가격만 보이고 내 데이터는 포함되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>“%1”과(와) 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>지금은 검색을 사용할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>목록이 가득 찼습니다. 다른 주식을 추가하려면 하나를 제거하세요.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>전 세계 시장의 주식, ETF, 지수.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>“%1”과(와) 일치하는 주식이 없습니다.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>지금은 검색을 사용할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>현재 %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>현재 %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>%1 위로 오른 후 다시</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>%1 아래로 내린 후 다시</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>대기 중: 시세는 %1(으)로 표시되고 이 알림은 %2입니다</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>대략적인 환율 · 현재 약 %1. 실시간 환율이 로드되면 울립니다.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>활성 · 현재 %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1은(는) 이미 그 가격보다 낮습니다.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1은(는) 이미 그 가격보다 높습니다.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>알림은 최대 %n개까지 둘 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>알림을 저장할 수 없습니다.</translation>
    </message>
</context>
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
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>충전기 연결 해제됨</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>배터리 사용 중, %1%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>배터리 매우 부족</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>배터리 부족</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>%1% 남음. 곧 충전기를 연결하세요</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>충전 완료</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>충전기를 분리해도 됩니다</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth 장치</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>케이스 열림</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>양쪽</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>케이스</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik은 %1에서 어떤 탭이 재생 중인지 확인할 수 있습니다</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Lumrik이 %1에서 어떤 탭이 재생 중인지 확인하도록 허용하세요</translation>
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
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>오늘 남은 일정 없음</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>일정 없음</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>시간이 정해진 일정 없음</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>다음 일정 표시 중</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>%1, %2 표시 중</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>일정이 추가됨</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>설정에서 Lumrik이 쓸 수 있는 캘린더 폴더를 선택한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>이 빌드에서는 캘린더 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>일정을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1개 더</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>종일 %1개</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>클릭하여 일정 추가</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>%1에 새 이벤트</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>%1 회의 참가</translation>
    </message>
    <message>
        <source>today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>일정 있음</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>오늘로 이동</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>이전 주</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>다음 일정으로 돌아가기</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>캘린더에서 열기</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>다음 일정을 다시 표시합니다</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>세부 정보를 표시합니다</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>종일: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1분 후</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>%1시간 후</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>%1시간 %2분 후</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>열지 못함: xdg-open이 없습니다. xdg-utils를 설치하세요</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>열지 못함: 데스크톱 설정에서 기본 웹 브라우저를 선택하세요</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>열지 못함: 회의 앱이 시작되지 않았습니다. 설치되어 있는지 확인하세요</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>곧 시작</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>회의를 열지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>일정 제목</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15분 앞당기기</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15분 미루기</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>이벤트를 기본 캘린더에 추가합니다</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>캘린더 폴더를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>캘린더를 사용할 수 없음</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>노치에서 하루 일정 보기</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>선택한 폴더를 하나도 읽을 수 없습니다. 설정 › 캘린더에서 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>다음 회의와 참가 버튼을 한눈에 확인하세요. 캘린더가 동기화되는 폴더를 선택하세요. 일정은 이 컴퓨터에만 저장됩니다.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>캘린더 폴더 선택</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>오늘과 내일</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>노치에 일정을 표시하려면 캘린더가 동기화되는 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>선택한 폴더를 하나도 읽을 수 없음</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>새 일정과 초대</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>내 주소 중 하나로 거절한 초대는 숨겨집니다.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>새 일정 추가 위치</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>노치의 작성기가 기록하는 캘린더</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>내 주소</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>you@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>초대를 받는 메일 주소(쉼표로 구분)</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>노치</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>일정은 선택한 모든 폴더에서 가져옵니다. 거절한 초대는 숨겨집니다.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>일정 표시 범위</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>내일 일정이 오늘 일정 아래에 표시됩니다</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams, Webex는 설치되어 있으면 해당 앱에서, 아니면 브라우저에서 열립니다. Google Meet은 항상 브라우저에서 열립니다.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>회의 알림</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>화상 통화 5분 전과 시작할 때 참가 버튼이 있는 배너를 노치 아래에 표시</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>회의를 앱에서 열기</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>참가를 누르면 브라우저 대신 회의 앱이 열립니다</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>더 잘 활용하기</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik은 이 컴퓨터의 캘린더 폴더를 읽으므로, 폴더에 동기화된 모든 계정이 표시됩니다: Google, Microsoft Exchange와 Outlook.com, iCloud, Yahoo, Nextcloud 및 기타 CalDAV 서버, 구독한 캘린더. vdirsyncer(또는 다른 CalDAV 동기화 도구)로 계정을 폴더에 동기화한 후 위에서 그 폴더를 추가하세요.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>계정 연결</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Google, Outlook 등의 계정을 캘린더 폴더에 동기화</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>지원되는 회의 링크</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex, FaceTime(일정의 링크, 위치, 메모에서 찾음)</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>캘린더 폴더 선택</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>접근</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik은 이 폴더의 .ics 파일(vdirsyncer와 khal이 쓰는 vdir 구조)을 읽어 노치에 일정을 표시합니다. 어디로도 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>캘린더 폴더</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>이 컴퓨터에서 찾음: %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>첫 번째 쓰기 가능한 캘린더</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>폴더 %n개 읽는 중</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>캘린더에 추가</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>정리</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, 종일</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>복사되지 않음</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>데스크톱이 Lumrik에 클립보드를 넘기지 않았습니다. 다시 복사해 보세요.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1일</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>이미지 %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>보안 웹 링크</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>웹 링크</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 안</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>긴 텍스트</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln자</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>텍스트 읽는 중…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>이 컴퓨터에서 이 이미지의 텍스트를 읽어 복사합니다</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>이미지 속 텍스트</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>캘린더에 추가됨</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>제안</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>이 컴퓨터에서는 이 언어를 번역할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>이 텍스트를 번역할 수 없습니다.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>이 이미지에서 텍스트를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Lumrik이 캘린더를 사용하도록 허용한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>일정을 추가할 캘린더 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>일정을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>“%1”을(를) 캘린더에 추가할까요?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>%1에서 번역할까요?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>이 JSON을 정리할까요?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>깔끔하게 들여쓰기하여 복사합니다</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>이 링크를 정리할까요?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>추적 정보 없이 복사합니다</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>이 이미지를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>%2을(를) %3(으)로 번역하려면 %1 패키지를 설치하세요.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: “%2” 옵션에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: 알 수 없는 옵션 “%2” (“%1 --help” 참고)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: “%2”와(과) “%3”은(는) 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>포인터 아래 디스플레이의 노치를 열거나 닫기 (Lumrik이 실행 중이 아니면 시작)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>설정 창 보기</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>실행 중인 Lumrik 종료</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>시작 단계와 기타 세부 정보도 출력</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>이 도움말을 보이고 종료</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>버전을 보이고 종료</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>사용법: %1 [옵션]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>모든 디스플레이 상단의 노치: 시세, 음악, 파일, 빠른 도구.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>실행 중에 다시 시작하면 Lumrik은 요청을 실행 중인 사본에 넘기고 종료합니다.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>단축키가 켜져 있는 동안 그 단축키처럼 모두 종료 후 절전 실행</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>단축키가 켜져 있는 동안 그 단축키처럼 절전 방지 켜기 또는 끄기</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>단축키가 켜져 있는 동안 색상 선택기 단축키처럼 화면에서 색상 선택</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: 디스플레이 없이는 시작할 수 없습니다 (DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: 디스플레이 없이는 시작할 수 없습니다 (X11 디스플레이 “%2”를 열 수 없음)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: Lumrik이 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: 디스플레이 없이는 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: 실행 중인 Lumrik에 닿을 세션 버스가 없습니다</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>카드 위에 놓아 보관하세요</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>파일 트레이에 파일 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>파일 트레이에 파일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>파일 1개 · 카드 위에 놓아 보관</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>파일 %n개 · 카드 위에 놓아 보관</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>파일 트레이</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n개 저장됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>나중을 위해 보관</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>시세 불러오는 중…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>시세를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>환율을 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>미국 달러</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>유로</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>영국 파운드</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>일본 엔</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>캐나다 달러</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>호주 달러</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>스위스 프랑</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>중국 위안</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>터키 리라</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>대한민국 원</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>브라질 헤알</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>인도 루피</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>멕시코 페소</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>싱가포르 달러</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>홍콩 달러</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>대략적인 환율</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>%1 기준 환율</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik이 예기치 않게 종료되었습니다</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>문제 해결에 도움이 되도록 충돌 보고서를 보낼까요?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>CryptoDayFigures</name>
    <message>
        <source>Vol</source>
        <translation>거래량</translation>
    </message>
    <message>
        <source>High</source>
        <translation>고가</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>저가</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>차트 불러오는 중</translation>
    </message>
</context>
<context>
    <name>CryptoHeroPrice</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>CryptoPriceStore</name>
    <message>
        <source>Lumrik will keep trying.</source>
        <translation>Lumrik이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>시세가 오프라인입니다</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>차트가 오프라인입니다</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: 노치 열기 또는 닫기</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>포인터 아래 디스플레이의 노치 열기 또는 닫기</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>열려 있는 모든 앱을 종료한 다음 설정대로 절전 또는 잠금</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: 모두 종료 후 절전</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>절전 방지 켜기 또는 끄기</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: 절전 방지 켜기 또는 끄기</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>화면에서 색상 선택</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: 색상 선택</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 다운로드됨</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>파일 %n개 다운로드됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>복사됨 · Ctrl+V로 붙여넣기</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>트레이에 추가</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>모두 트레이에 추가</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>얼굴 분석 모듈이 없거나 손상되었습니다 (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>얼굴 특징점 모델이 없거나 손상되었습니다 (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>이 빌드에는 얼굴 잠금 해제가 없습니다</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>얼굴 인식 모델이 설치되어 있지 않습니다 (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>얼굴 인식 모델이 손상되었습니다 (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>이 카메라로 얼굴 인식 잠금 해제 설정</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>얼굴이 아직 “%1”에 등록되지 않았습니다</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>등록</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>이 계정의 로그인 암호가 아닙니다.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>암호를 확인할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>계정에서 카메라를 열 수 없습니다(보통 video 그룹에 속해 있어야 합니다)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>이 버전의 Lumrik에서는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>아래에서 얼굴을 등록하세요</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>“%1”에 사용할 얼굴을 등록하세요</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>켤 준비가 되었습니다</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>켜짐. 돌아오면 카메라를 보고 눈을 한 번 깜빡이세요</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>켜짐. 돌아왔을 때 얼굴을 확인하게 하려면 “자동으로 시작”을 켜세요</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>“자동으로 시작”이 켜져 있을 때만 확인합니다</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>카메라를 보고 잠금 해제</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>%1에 등록됨</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>등록됨</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>몇 초면 됩니다: 카메라를 보면서 머리를 원을 그리듯 움직이세요</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>얼굴 인식 잠금 해제는 편의 기능으로, 암호보다 보안이 약합니다. 일반 카메라를 사용하므로 사용자의 사진이나 동영상, 또는 사용자와 많이 닮은 사람이 세션 잠금을 해제할 수도 있습니다. 얼굴 템플릿은 키링에 보관되며, 사용자가 실행하는 모든 프로그램이 이를 읽을 수 있습니다. 암호는 보관하지 않습니다. 얼굴을 등록할 때 로그인 암호를 한 번 묻고, 시스템이 이를 확인합니다. 화면이 잠겨 있는 동안 카메라는 한 번에 몇 초씩만 확인하며, 잠금당 20초, 시간당 2분을 넘지 않고, 어떤 프레임도 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>켜짐. 잠금 화면에서 Ctrl 키를 빠르게 두 번 누르세요</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>잠금 화면에서 Ctrl 키를 빠르게 두 번 눌러 잠금 해제</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>카메라를 보고 잠금 해제하거나 Ctrl 키를 빠르게 두 번 누르세요</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>얼굴을 다시 설정하세요: 얼굴 잠금 해제가 이제 다른 방식으로 얼굴을 구별합니다</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>이전 버전의 얼굴 잠금 해제로 만들어졌습니다: 다시 설정하세요</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>얼굴은 등록되어 있지만 키링이 잠겨 있어 얼굴 잠금 해제가 읽을 수 없습니다. 키링의 잠금을 풀거나 로그아웃한 뒤 다시 로그인하세요</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>얼굴 잠금 해제가 얼굴을 읽을 수 없습니다: 응답하는 키링이 없습니다. 로그아웃한 뒤 다시 로그인하거나 데스크톱의 키링이 실행 중인지 확인하세요</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>등록됨, 잠긴 키링 안에 있음</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>‘돌아오면 자동으로 시작’이 꺼져 있으면 Ctrl 키를 두 번 누를 때만 확인합니다.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>‘돌아오면 자동으로 시작’이 꺼져 있으면 화면이 잠겨 있는 동안 확인하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>“%1”이(가) 연결되어 있지 않습니다. 연결하거나 설정의 카메라에서 자동을 선택하세요.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>“%1”이(가) 연결되어 있지 않음</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>사용 가능한 카메라 없음</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>카메라 시작 중…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>얼굴 인식 잠금 해제에 얼굴이 등록되었습니다. 잠금 화면으로 돌아오면 눈을 한 번 깜빡이세요.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>얼굴을 원의 가운데에 맞추세요.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>조금 더 가까이 오세요.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>화면에 내 얼굴만 보이도록 하세요.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>카메라를 정면으로 바라보세요.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>머리를 천천히 움직여 원을 완성하세요.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>계속하세요. 원의 나머지 부분을 채우세요.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>인식했습니다.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>얼굴을 등록하려면 로그인 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>키링에 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>방금 피드백을 보냈습니다. %n초 후에 다시 시도하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>지금은 메시지가 너무 많습니다. 메시지는 보관되어 있으니 몇 분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>메시지를 받을 수 없습니다. 메시지를 줄이거나 진단 정보를 꺼 보세요.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>지금은 보낼 수 없습니다. 메시지는 보관되어 있으니 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>오프라인 상태인 것 같습니다. 메시지는 보관되어 있으니 연결되면 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message>
        <source>, notch %1×%2</source>
        <translation>, 노치 %1×%2</translation>
    </message>
    <message>
        <source>, built-in</source>
        <translation>, 내장</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>요청함</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>요청한 적 없음</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2(ID 자체가 아닌 단방향 해시)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>진단 정보 포함</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>문제를 더 빨리 찾는 데 도움이 됩니다</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>포함되는 항목</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>펼쳐짐</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>항상 전송됨</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>유형, 본문, 입력한 경우 이메일</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>컴퓨터 모델</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>진단 정보로 추가되는 항목</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>진단 정보(꺼짐, 전송 안 됨)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>켜진 모듈</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>온디바이스 모델</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>기기 ID</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Lumrik 로그</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>마지막 %n줄</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>클립보드, 캘린더, 음악, 파일은 절대 포함되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FeedbackKind</name>
    <message>
        <source>Bug</source>
        <comment>Feedback type</comment>
        <translation>버그</translation>
    </message>
    <message>
        <source>Idea</source>
        <comment>Feedback type</comment>
        <translation>아이디어</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>감사합니다!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>피드백을 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>%n자 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>버그를 발견했거나 아이디어가 있으신가요? 모든 메시지를 읽고 있습니다.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>답장받을 이메일(선택 사항)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>이메일 주소 형식이 아닌 것 같습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>보내기(Ctrl+Return)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>무슨 일이 있었고, 원래 어떻게 되기를 기대했나요?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>어떻게 하면 Lumrik이 더 좋아질까요?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>어떤 생각이 있으신가요?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>항상 암호화폐 시세 표시</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>항상 음악 플레이어 표시</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>음악 모듈이 꺼져 있어 자동과 같이 동작합니다</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>재생 중에는 음악 표시. 암호화폐 모듈이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>재생 중에는 음악 표시. 닫힌 노치의 시세는 암호화폐 설정에서 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>재생 중에는 음악, 그 외에는 암호화폐 표시</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>암호화폐</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>간단히</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>활동만</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>하우징만</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>충전, 헤드폰, 타이머, 음량 등 무언가 일어나기 전까지 닫힌 노치에 아무것도 표시하지 않습니다. 노치 위로 포인터를 올리거나 클릭하면 열립니다</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>닫힌 노치에 아무것도 표시하지 않습니다. 노치 위로 포인터를 올리거나 클릭하면 열립니다</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>위는 검은색, 열린 노치의 아래로 갈수록 Liquid Glass로 바뀜</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>열린 노치가 화면 상단처럼 검은색입니다</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>데스크톱이 이 조합을 받아들이지 않았습니다. 다른 프로그램이 사용 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>노치</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>닫힌 노치 표시</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>닫힌 노치 너비</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>전체 화면에서 숨기기</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>동영상 등 앱이 전체 화면인 동안 노치가 비켜납니다. 포인터를 위쪽으로 옮기면 다시 나타납니다</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>아이콘 배치 재설정</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>아이콘 배치</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>열린 노치의 아이콘(톱니바퀴 포함)을 길게 누르면 아이콘을 옮길 수 있습니다</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>열기 및 피드백</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>호버 열기 지연</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>포인터를 올린 후 노치가 열리기까지 기다리는 시간</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>애니메이션 속도</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>노치가 열리고 닫히는 속도</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>호버 열기 지연과 애니메이션 속도</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>트레이 아이콘 및 단축키</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>둘 다 선택 사항입니다. 트레이 아이콘을 꺼도 노치의 톱니바퀴 버튼으로 설정을 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>트레이 아이콘</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>시스템 트레이에서 노치, 설정, 알림 열기</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>어디서나 노치 열기 또는 닫기</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>단축키를 누르세요…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass에는 컴포지터(picom 또는 데스크톱 자체 컴포지터 등)가 필요합니다. 없으면 열린 노치는 검은색으로 남습니다</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>닫힌 노치에 모든 것을 전체 너비로, 또는 아래 너비에 맞는 만큼 표시</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>전체와 같음: 상단 패널은 측정하지 않으므로 아래 너비만 닫힌 노치를 좁힙니다</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>닫힌 노치에는 아이콘만, 가장 좁게</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway에는 이 키의 이름이 없습니다</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>이 X11 세션의 모든 창에서 Lumrik이 받습니다</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>데스크톱에 요청하는 중…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>데스크톱 포털이 받지 않았습니다: X11 창이 키보드를 가진 동안에만 동작합니다</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME이 사용자 지정 키보드 단축키로 모든 창에서 받습니다</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>GNOME 키보드 단축키 설정이 없습니다: X11 창이 키보드를 가진 동안에만 동작합니다</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>GNOME 키보드 단축키에 추가</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>데스크톱 단축키</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma가 전역 단축키로 모든 창에서 받습니다</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>~/.config/sway/config에</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma가 받지 않았습니다: X11 창이 키보드를 가진 동안에만 동작합니다</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>데스크톱이 포털을 통해 모든 창에서 받습니다</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>GNOME 단축키에 추가하기 전까지는 X11 창이 키보드를 가진 동안에만 동작합니다</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>단축키는 sway가 받습니다: 이 줄을 설정에 추가하고 다시 불러오세요</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>단축키는 이 데스크톱이 받습니다: 설정에서 이 명령을 실행하는 단축키를 만드세요</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>%1를 실행하는 데스크톱의 사용자 지정 단축키. 끄면 다시 제거됩니다</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway가 받습니다: 줄이 설정에 들어 있어 모든 창에서 동작합니다</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>이 줄이 sway 설정에 들어가고 sway를 다시 불러오기 전까지는 X11 창이 키보드를 가진 동안에만 동작합니다</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>햇살 가득한 아침</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>샘플 아티스트</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>샘플 앨범</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>디자인 검토</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>Alex와 1:1 미팅</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>회의실 4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>로드맵 초안과 오프사이트 관련 질문을 준비해 오세요.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>팀 스탠드업</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>기획안.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>무드보드</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>항목 12개</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>디자인 검토를 목요일로 옮기고 안건은 짧게 유지해요.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Lumrik을 소개합니다</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>노치 위로 포인터를 올리거나 클릭하면 열립니다. 어디서나 %1 키를 눌러 열 수도 있습니다.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>노치 위로 포인터를 올리거나 클릭하면 열립니다.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>페이지 전환</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>아이콘을 클릭해 마켓, 음악, 캘린더 등을 전환하세요.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>창 전환기</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>%1 키를 누르면 모든 창이 보이고, %2 키에서 손을 떼면 전환됩니다.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>얼굴 인식 잠금 해제</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>카메라를 보고 잠금 해제하거나 Ctrl 키를 빠르게 두 번 누르세요.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>설정에서 얼굴 인식 잠금 해제를 켜면 컴퓨터를 바라보기만 해도 잠금이 해제됩니다.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>모든 준비가 끝났습니다</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>나머지는 모두 설정에 있습니다.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>절전 모드에서 일시 정지됨</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>컴퓨터가 뜨거워 일시 정지됨</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>화면이 잠겨 일시 정지됨</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>배터리 사용 중 일시 정지됨</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>충전 중일 때만</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>온디바이스 모델 없음</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>온디바이스 모델이 준비되었습니다.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>이 시스템에는 온디바이스 언어 모델이 없어 요약을 사용할 수 없습니다. 캘린더에 추가, 정리, 번역, 이미지에서 텍스트 복사는 계속 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>온디바이스 모델</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>인텔리전스</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>복사한 내용에 대한 제안을 클립보드와 노치에 표시</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>클립보드 제안</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>날짜는 캘린더에 추가, JSON과 추적 링크는 정리</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>노치에서 제안</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>가장 유용한 복사 항목에 짧은 배너 표시</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>이미지에서 텍스트 복사</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>복사한 그림의 텍스트를 읽습니다</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>복사한 긴 텍스트 요약</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>온디바이스 모델 필요</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>번역 언어 쌍은 Apertium 패키지(apertium-eng-spa 등)에서 제공됩니다.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>외국어 텍스트 번역 제안</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>시스템 언어(%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>실행 시점</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>화면이 잠겨 있거나 절전 모드일 때 모델 작업이 일시 정지됩니다.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>모델 작업 실행</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1이(가) 다운로드되지 않았습니다</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>아직 번역 언어가 없습니다</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>%1 패키지를 설치하세요</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Apertium 언어 쌍을 설치하세요</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>클립보드 기록이 꺼져 있음</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>제안은 클립보드 기록의 항목에 표시됩니다</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2시간</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>지정한 시각까지</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>끌 때까지</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>15분 동안</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1시간 동안</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>2시간 동안</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>끌 때까지</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>절전 방지</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>절전 방지 · 켜짐</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>절전 방지 · %1 남음</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>끄기</translation>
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
        <translation>로그인할 때 Lumrik 자동으로 열기</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>승인을 기다리는 중입니다. %1에서 Lumrik을 허용하세요.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik을 자동 시작 항목에 추가하지 못했습니다. %1에서 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik을 자동 시작 항목에서 제거하지 못했습니다. %1에서 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>데스크톱의 시작 프로그램 설정</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>자동 시작 폴더 열기</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>설치된 앱에서 사용 가능</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>로그인할 때 Lumrik 열기</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>컴퓨터를 바라보거나 Ctrl 키를 빠르게 두 번 누르세요</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>눈을 깜빡여 잠금 해제</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>인식되지 않음</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>암호를 입력하세요</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>얼굴 인식 잠금 해제를 다시 설정해야 합니다</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>키보드에서 손을 떼세요</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>얼굴 인식 잠금 해제를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>컴퓨터를 바라보세요</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>얼굴 인식 잠금 해제, %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>잠김. %1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>얼굴 인식 잠금 해제, 스캔 중</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>얼굴 인식 잠금 해제, 인식됨</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>잠금 해제됨</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>키링 작업에 실패했습니다(상태 %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 사용 가능</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik이 최신 버전입니다</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>업데이트 확인에 실패했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>아직 확인하지 않음</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>마지막 확인: %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>업데이트를 확인할 수 없음</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>나중에 다시 시도하세요</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>최신 버전을 사용 중입니다</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>새로운 기능 보기 및 업데이트</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>개발 빌드</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>버전 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>About Lumrik</source>
        <translation>Lumrik 정보</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Lumrik 숨기기</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik 종료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>코인, 주식, ETF 또는 지수 팔로우</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>주식, ETF 또는 지수 팔로우</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>시세가 오프라인입니다. Lumrik이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>시세 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>NotchBackgroundChoice</name>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>기본</translation>
    </message>
</context>
<context>
    <name>NotchMode</name>
    <message>
        <source>Crypto</source>
        <translation>암호화폐</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>파일 트레이</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>주식</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>마켓</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>벨</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>새 메시지</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>장치 연결됨</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>네트워크 연결됨</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
</context>
<context>
    <name>NotchSizeSettings</name>
    <message>
        <source>%1 px</source>
        <comment>A size in pixels, e.g. 32 px</comment>
        <translation>%1px</translation>
    </message>
    <message>
        <source>%1 px up</source>
        <comment>How far the island was moved up, in pixels, e.g. 2 px up</comment>
        <translation>%1px 위로</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1px 아래로</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>권장: %1px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>권장 크기 사용</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>닫힌 노치 크기</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>닫힌 노치를 상단 패널에 맞추기</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>조정할 디스플레이</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>디스플레이마다 크기와 위치를 따로 유지합니다</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>아일랜드를 표시하는 디스플레이가 없습니다</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>디스플레이 항목에서 디스플레이에 선택하세요. 여기서 설정한 값은 그 디스플레이에 유지됩니다</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>세로 위치</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>크기 및 위치</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>노치</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1을(를) 파일 트레이에 저장함</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>파일 %n개를 파일 트레이에 저장함</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlert</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>매번, 최대 %1마다</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>반복 · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>%1에 도달</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>%1에 도달 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1이(가) %2 위로 오르면</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1이(가) %2 아래로 내리면</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1이(가) %2 위로 올랐습니다</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1이(가) %2 아래로 내렸습니다</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>이상</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>이하</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>가격을 입력하세요</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>현재 가격보다 높아야 합니다</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>현재 가격보다 낮아야 합니다</translation>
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
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>다른 앱의 파일</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>알림 서비스가 실행 중일 때 가격 알림을 데스크톱 알림으로 표시합니다.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>캘린더 모듈의 다음 일정과 회의 링크, 클립보드에서 추가한 일정입니다. Lumrik은 선택한 캘린더 폴더를 읽습니다.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>얼굴 인식 잠금 해제는 잠금 화면에서 몇 초 동안 얼굴을 찾습니다. 이미지는 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>창 전환기의 창 미리 보기로, 열려 있는 동안에만 찍습니다. 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>데스크톱의 미디어 플레이어 인터페이스를 통해 음악 앱과 브라우저에서 재생 중인 것을 읽고 제어합니다.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>헤드폰과 스피커가 연결되면 배터리 잔량과 함께 표시합니다.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>소리를 재생할 곳을 고르는 동안 AirPlay 스피커를 찾습니다.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>‘다운로드 완료’ 배너: 새 파일의 이름, 크기, 미리 보기.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>시계 앱의 타이머를 읽는 데만 사용합니다.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik은 환영 투어에서 허용을 클릭하거나 권한이 필요한 기능을 켜거나 사용할 때만 권한을 요청하며, 먼저 이유를 알려 줍니다. 이 권한으로 얻은 것은 이 컴퓨터에서만 사용되며 어디에도 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>이 권한에 대한 데스크톱 설정을 엽니다</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>이 컴퓨터에 저장됨</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>로그인 키링</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>얼굴 인식 잠금 해제의 얼굴 템플릿으로, Secret Service에 있습니다. 실행하는 프로그램이 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Lumrik이 읽는 것, 보내는 것, 보관하는 것</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>필요 없음</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>묻지 않음</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>설정 보기</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>얼굴 인식 잠금 해제는 잠금 화면으로 돌아온 것을 알아차리고, 창 전환기는 %1을(를) 사용합니다.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>업데이트 권장</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>이 버전의 Lumrik은 오래되었습니다</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>창 전환</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>명령 실행</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>터미널 열기</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>스크린샷 찍기</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>설정을 읽을 수 없음</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>%1(으)로 보관하고 기본값으로 시작합니다</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>설정이 저장되지 않습니다</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1은(는) Lumrik이 쓸 수 있는 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>설정을 저장할 수 없음</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1은(는) 그대로 유지되었습니다: %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>캐시를 저장할 수 없음</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>이전 사본이 유지됩니다: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>파일을 저장할 수 없음</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>%1(으)로 보관하고 마지막 정상 설정을 되살렸습니다</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1은(는) Lumrik이 쓸 수 있는 파일이 아닙니다. 마지막 정상 설정을 사용합니다</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>이 컴퓨터에서 Lumrik의 동작</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>금융</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>팔로우하는 코인과 주식</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>가격 알림</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>가격이 목표를 넘으면 알려 줍니다</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>지금 재생 중인 항목과 그 출처</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>다음 일정을 한눈에</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>최근에 복사한 항목을 클릭 한 번으로</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>노치에서 통화 변환</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>화면의 아무 색이나 골라 복사</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>알림 및 HUD</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>실시간 활동, 배너와 소리</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>잠금 화면</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>컴퓨터가 잠겨 있을 때의 노치와 얼굴 잠금 해제</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>온디바이스 모델</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>복사한 내용에 대한 온디바이스 제안</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>부가 기능</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>노치 밖의 유용한 도구</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Lumrik이 사용할 수 있는 것과 그 이유</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>버전, 투어, 피드백, 약관</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>“%1” 설정에 Lumrik이 사용할 수 없는 값이 있습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>이 설정은 최신 버전의 Lumrik에서 만들어졌습니다. Lumrik을 업데이트한 후 다시 가져오세요.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>이 파일에는 이 버전의 Lumrik이 사용할 수 있는 설정이 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>이 파일은 Lumrik 설정 파일이 아니거나 손상되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Lumrik 설정 %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>설정이 저장되었습니다</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>설정을 파일로 저장</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>설정을 가져왔습니다</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>내보낸 파일로 현재 설정 바꾸기</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>설정 바꾸기</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>설정 파일</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>환경설정, 관심 목록, 가격 알림을 파일 하나에 담아 보관하거나 다른 컴퓨터로 옮깁니다. 얼굴 잠금 해제와 클립보드 기록은 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>설정 내보내기…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>설정 가져오기…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>설정을 내보낼 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>이 설정을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>설정을 “%1”(으)로 바꿀까요?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>%1과(와) %2이(가) 담긴 관심 목록이 바뀝니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>코인 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>%1이(가) 바뀝니다.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>가격 알림도 파일의 %1(으)로 바뀝니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>알림 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>현재 설정은 나중에 되돌릴 수 없습니다. 얼굴 잠금 해제와 이 컴퓨터의 디스플레이 선택은 그대로 유지됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>설정 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>내 노치에 드디어 할 일이 생겼어요.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>암호화폐, 주식, 음악, 파일을 화면 맨 위에서 바로.</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>Linux용</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>내 노치에 드디어 할 일이 생겼어요. 🐦 Linux용 Lumrik</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>내 Lumrik 노치.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>노치를 여는 단축키와 같습니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>절전 방지 단축키와 같습니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>모두 종료 후 절전 단축키와 같습니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>색상 선택기 단축키와 같습니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>창 전환기 단축키와 같습니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>데스크톱에서 이 조합을 %1에 사용합니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>데스크톱이 이 조합을 받아들이지 않았습니다. 다른 앱이 사용 중일 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>단축키 입력…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 키를 누르고 있으세요</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>단축키: %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>새 키 조합을 누르세요</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>클릭하여 변경</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>어제</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n주 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n개월 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n년 전</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockChartColumn</name>
    <message>
        <source>H %1</source>
        <translation>고 %1</translation>
    </message>
    <message>
        <source>L %1</source>
        <translation>저 %1</translation>
    </message>
    <message>
        <source>Vol %1</source>
        <translation>거래량 %1</translation>
    </message>
</context>
<context>
    <name>StockFormatting</name>
    <message>
        <source>Delayed</source>
        <extracomment>Stocks page: the exchange&apos;s prices reach Lumrik about 15 minutes late</extracomment>
        <translation>지연</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>장 마감</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>점심 휴장</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>%1 기준</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>주식</translation>
    </message>
    <message>
        <source>ETF</source>
        <extracomment>Stocks search: the kind of security (exchange-traded fund)</extracomment>
        <translation>ETF</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>Stocks search: the kind of security (a market index such as the S&amp;P 500)</extracomment>
        <translation>지수</translation>
    </message>
    <message>
        <source>Fund</source>
        <extracomment>Stocks search: the kind of security (mutual fund)</extracomment>
        <translation>펀드</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>피드백 및 지원</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>버그 신고, 아이디어 제안 또는 질문하기</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>피드백 양식을 엽니다</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>지원 이메일: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>진짜 Lumrik인가요?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>브라우저에서 %1을(를) 엽니다</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>충돌 보고서 공유</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>이 빌드에서는 사용할 수 없습니다. 아무것도 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>버그 신고 또는 아이디어 제안</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Lumrik이 충돌하면 앱에서 무엇이 잘못되었는지 보냅니다. 사용자의 콘텐츠는 절대 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>익명 사용 횟수 공유</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>설치 횟수와 환영 투어 단계를 셉니다. 사용자나 이 컴퓨터에 관한 정보는 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik이 예기치 않게 종료되었습니다</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>문제 해결에 도움이 되도록 충돌 보고서를 보낼까요?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik은 새 버전을 알려 주지만 직접 설치하지는 않습니다. 패키지로 설치한 경우 패키지 관리자에서 업데이트를 받습니다.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>이 빌드에서는 업데이트가 꺼져 있습니다. 패키지로 설치한 경우 패키지 관리자에서 업데이트를 받습니다.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>하루에 한 번 새 버전 확인</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>관심 목록이 가득 찼습니다. 다른 코인을 추가하려면 하나를 제거하세요.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>코인 추가</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>오프라인 상태입니다. 검색하려면 연결이 필요합니다.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>검색이 혼잡합니다. 1분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>지금은 검색을 사용할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>“%1”과(와) 일치하는 코인이 없습니다.</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>인기</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>이름 또는 심볼로 코인 추가</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>마켓에 추가</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>코인, 주식, ETF 또는 지수</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>코인</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>DEX 토큰</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>인기</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>주식 추가</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>이름 또는 심볼(예: Apple, 0700.HK)</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The add-stock sheet&apos;s row as a screen reader reads it: the symbol, the name and the exchange</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertRepeatMenu</name>
    <message>
        <source>How often this alert can notify you</source>
        <translation>이 알림이 알려 줄 수 있는 빈도</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>짧은 급등락으로 알림이 울리지 않도록 가격 교차는 두 번째 조회나 다른 거래소로 확인합니다. 일회성 알림은 다시 켜거나 삭제할 때까지 발동됨 상태로 목록에 남고, 반복 알림은 가격이 되돌아갔다가 다시 교차하면 다시 알려 줍니다.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>가격 알림</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>코인이 가격을 넘으면 알림</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>시스템 알림</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>실행 중인 알림 서비스가 없습니다</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>새 알림</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>코인</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>가격 조건</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>목표 가격</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>알림 추가</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>내 알림</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>현재 %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>아직 알림이 없습니다</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>위에서 추가하거나 노치의 코인에 있는 종을 클릭하세요.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>다시 켜기</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>이 알림 다시 켜기</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>알림 삭제</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>창 전환기</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>창 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>열린 창 없음</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>‘%1’와(과) 일치하는 창 없음</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>창 전환기</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>원하는 키를 사용합니다. Super+Tab은 데스크톱 자체 전환기가 계속 사용합니다</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>X11에서는 필요 없음: Lumrik이 앞에 있는 앱보다 먼저 키를 받고, 선택한 창을 앞으로 가져옵니다</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>X11에서는 필요 없음: Lumrik이 데스크톱에서 Super+Tab을 넘겨받고, 선택한 창을 앞으로 가져옵니다</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>X11 세션 필요</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>Wayland에서는 창 전환기가 단축키를 등록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>창 미리 보기</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>각 창의 내용을 보여 줍니다. 전환기가 열려 있는 동안에만 캡처하며, 저장하거나 전송하지 않습니다</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>X11 세션을 기다리는 중입니다. Wayland에서는 전환기가 키를 등록할 수 없습니다</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>데스크톱의 Super+Tab 대신 모든 창을 미리 보기와 함께 표시합니다. Super 키에서 손을 떼면 전환됩니다</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>%1 키를 누르면 모든 창이 보이고, %2 키에서 손을 떼면 전환됩니다</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik은 전환기가 켜져 있는 동안에만 Super+Tab을 사용합니다. 전환기를 끄거나 Lumrik을 종료하면 데스크톱이 다시 사용합니다. 미리 보기는 전환기가 열려 있는 동안에만 캡처되며, 저장되거나 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik은 전환기가 켜져 있는 동안에만 %1 키를 사용하며, Super+Tab은 계속 데스크톱이 사용합니다. 미리 보기는 전환기가 열려 있는 동안에만 캡처되며, 저장되거나 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Ctrl, Alt 또는 Super와 함께 누르는 아무 키. %1 키를 누른 채 %2 키를 다시 누르면 다음으로, Shift 키도 함께 누르면 이전으로 이동합니다</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>데스크톱 자체의 Super+Tab 대신 사용합니다. Super+Shift+Tab을 누르면 이전으로 이동합니다</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>GNOME의 Wayland 세션에서는 X11 창이 키보드를 가진 동안에만 키가 Lumrik에 닿고, X11 프로그램의 창만 표시됩니다</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>GNOME의 Wayland 세션에서는 데스크톱 자체 전환기가 Super+Tab을 받고, X11 프로그램의 창만 표시됩니다</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>이 Wayland 세션에서는 X11 창이 키보드를 가진 동안에만 키가 Lumrik에 닿고, X11 프로그램의 창만 표시됩니다</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>이 Wayland 세션에서는 X11 창이 키보드를 가진 동안에만 Lumrik이 Super+Tab을 받고, X11 프로그램의 창만 표시됩니다</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>창 관리자가 %1을(를) 쓰고 있어 Lumrik은 키를 잡고 있지 않습니다. 창 관리자가 %1을(를) 놓으면 창 전환기가 가져옵니다. 미리 보기는 전환기가 열려 있는 동안에만 찍히며 저장되거나 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>여기서는 GNOME 자체 전환기가 Super+Tab을 받습니다. 직접 정한 키를 쓰려면 사용자 지정을 선택하세요</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>GNOME의 Wayland 세션에서는 Super+Tab이 Lumrik에 닿지 않습니다. GNOME 자체 전환기가 받습니다. 미리 보기는 전환기가 열려 있는 동안에만 캡처되며, 저장되거나 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME은 Super+Tab을 자체 전환기에 씁니다</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>X11에서는 필요 없음. 지금은 창 관리자가 %1을(를) 쥐고 있어 Lumrik은 어떤 키도 넘겨받지 않습니다</translation>
    </message>
</context>
<context>
    <name>lumrik::AppShell</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Close Notch</source>
        <translation>노치 닫기</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>노치 열기</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>가격 알림…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>환영 투어…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>노치 공유하기…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik 종료</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>출력 장치</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>%1에서 재생 중</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>출력 장치</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>AirPlay 스피커 켜기</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik이 사운드 서버를 통해 네트워크의 AirPlay 스피커를 찾아 여기서 바로 재생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>AirPlay 2만 지원하는 스피커에서는 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>오디오 재생 위치</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>출력 장치 없음</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>AirPlay 찾는 중…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>AirPlay 스피커를 찾지 못함</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>사운드 설정…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>여기서는 지원되지 않음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>사운드 설정 열기</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>헤드폰과 스피커가 연결되면 배터리 잔량과 함께 노치에 표시</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Lumrik에서 Bluetooth를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Bluetooth로 장치를 표시하도록 허용</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik은 오디오 장치가 연결되는 것만 감지하고 이름과 배터리 잔량을 읽습니다. 페어링하거나 연결하지 않습니다.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Bluetooth가 꺼져 있거나 없습니다. 컴퓨터의 Bluetooth 설정에서 켜면 장치가 연결될 때 표시됩니다.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>어떤 것도 이 컴퓨터 밖으로 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>장치 연결이 끊기면 노치에 잠깐 표시</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>케이스를 열면 배터리 잔량 표시</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>이 컴퓨터 바로 옆에서 케이스를 열 때의 AirPods 또는 Beats</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods 및 Bluetooth</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>캘린더를 엽니다</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>화상 통화 있음</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>캘린더 열기</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>참가하려면 xdg-utils를 설치하세요</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>참가하려면 기본 브라우저를 설정하세요</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>회의 앱이 열리지 않았습니다</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>노치 내비게이션에 다가오는 일정 표시</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>끔: Lumrik이 선택한 캘린더 폴더를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Lumrik이 읽을 캘린더 폴더를 선택할 때까지 꺼짐</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>캘린더 폴더 선택</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik은 캘린더 폴더(vdirsyncer나 khal이 관리하는 폴더)의 .ics 파일을 읽어 노치에 일정을 표시합니다.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>다른 캘린더 폴더 선택</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik이 선택한 캘린더 폴더를 읽을 수 없습니다. 읽을 수 있는 폴더를 선택하면 노치에 일정이 표시됩니다.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>일정은 이 컴퓨터 밖으로 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>아직 복사한 항목 없음</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>화면 공유 중에는 숨겨짐</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>공유나 녹화가 끝나면 클립보드가 다시 나타납니다.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>“%1” 고정 해제</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>“%1” 고정</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>복사한 텍스트, 링크, 이미지, 파일이 여기에 표시됩니다.
비밀로 표시된 복사본은 보관하지 않습니다.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, 고정됨</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>클립보드에 복사합니다</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>고정된 항목 외 모두 지우기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>맨 위에 고정</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n개 항목</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>새 항목으로 클립보드에 복사합니다</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>이벤트를 기본 캘린더에 추가합니다</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>기록이 비어 있음</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>항목 1개(고정된 항목 포함)</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>항목 %n개(고정된 항목 포함)</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>클립보드 기록</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>최근 복사한 항목을 노치 내비게이션에 표시</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>보관 개수</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>고정된 항목은 고정을 해제할 때까지 유지됩니다</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>화면 공유 중 숨기기</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>화면을 공유하거나 녹화하는 동안 클립보드 페이지와 배너에 항목을 표시하지 않습니다</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>기록은 이 컴퓨터의 메모리에만 남습니다. 저장되지 않으며 Lumrik을 종료하거나 모듈을 끄면 사라집니다. 암호 관리자에서 복사한 항목과 원래 프로그램이 비밀로 표시한 복사본은 무시되며, 일반 편집기에서 복사한 암호는 다른 텍스트처럼 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>코인 추가</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>차트를 표시합니다</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>관심 목록 편집</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>최근 색상</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>복사 형식</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>스포이트를 클릭한 다음 화면의 아무 색이나 클릭하면 어디에나 붙여 넣을 수 있습니다. Esc를 누르면 취소됩니다. 최근 색상은 클립보드 페이지의 헤더에 있으며, 스포이트를 마우스 오른쪽 버튼으로 클릭해도 볼 수 있습니다. 색상은 이 컴퓨터에만 저장됩니다.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>노치에 표시</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>노치 탐색에 스포이트 표시. 단축키는 어느 쪽이든 작동합니다</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>복사 형식</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>어디서나 색상 선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>최근 색상</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>최근 색상 %n개. 고정된 색상은 고정을 해제할 때까지 유지됩니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>색상 선택이 꺼져 있습니다: 이 Wayland 데스크톱에는 색상 선택기 포털이 없습니다.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>색 추출이 꺼져 있습니다: 이 데스크톱에는 색 선택기 포털이 없습니다. sway와 다른 wlroots 데스크톱에서는 xdg-desktop-portal-wlr과 slurp을 설치하고 PipeWire를 실행한 채로 Lumrik을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>이 데스크톱에서는 색 추출이 xdg-desktop-portal-wlr을 거치며, PipeWire 실행과 slurp 설치가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>포인터 아래에 색상이 없습니다</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>빨강 %1, 초록 %2, 파랑 %3</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactClockTimerView</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Open Clock</source>
        <translation>시계 열기</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, 타이머 1개 더</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, 타이머 %2개 더</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>절전 방지</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>끌 때까지 켜짐</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>%1 남음</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactMusicView</name>
    <message>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>지금 재생 중</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>지금 재생 중, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>통화</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>법정 화폐 환율은 매일 업데이트되며 오프라인에서 쓸 수 있도록 보관됩니다. 코인 시세는 암호화폐 새로 고침 간격을 따릅니다.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>통화 변환기</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>노치 내비게이션에 변환기 표시</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>끄면 변환기에서 제외됩니다. 둘 중 하나는 항상 켜져 있습니다.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>암호화폐</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>추적 중인 코인</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>법정 화폐</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>달러, 유로 및 기타 세계 통화</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>기본 통화 쌍</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>변환 전 통화</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>변환 후 통화</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>코인 추가</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>추적 중인 암호화폐 없음</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>시세 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>이전 코인</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>다음 코인</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>대략적인 환율</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>차트가 오프라인입니다</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>이 토큰의 차트 없음</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2 기준)</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroChart</name>
    <message>
        <source>Price chart</source>
        <translation>시세 차트</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>코인이 가격을 넘으면 알림</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>알림 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>알림 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>암호화폐와 주식은 노치에서 각각 별도의 섹션으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>코인과 주식은 노치에서 마켓이라는 하나의 섹션에 함께 표시됩니다. 주식은 하나 이상 추가하면 표시됩니다.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>마켓</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>노치의 코인과 주식</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>암호화폐 모듈</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>노치에 암호화폐 시세 표시</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>주식 모듈</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>노치에 주가 표시</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>암호화폐와 주식 분리</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>마켓 대신 노치에 두 개의 섹션 표시</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>기본 표시 통화</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>닫힌 노치</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>끄면 노치를 열 때만 시세가 표시됩니다. 음악과 실시간 활동은 닫힌 노치에 계속 표시됩니다.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>닫힌 노치의 시세</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>코인 자동 순환</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>추적 중인 코인을 번갈아 표시합니다. 끄면 선택한 코인에 머무릅니다</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>순환 간격</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>다음 코인으로 바뀌기까지의 시간</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>시장 데이터</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>시세는 Lumrik 시세 서비스(모두에게 동일한 캐시 파일을 제공하며 코인 목록이나 식별자는 전송되지 않음)에서 가져오며, 예비로 거래소에 직접 연결합니다. DEX 토큰 시세는 온체인 거래쌍으로 산출합니다.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>시세는 거래소에서 직접 가져옵니다. DEX 토큰 시세는 온체인 거래쌍으로 산출합니다.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>새로 고침 간격</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>시세를 업데이트하고 가격 알림을 확인하는 빈도</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>가격 알림</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>노치가 닫혀 있는 동안 그 옆에 코인과 가격</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>가격 표시</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변동</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>가격을 흰색으로, 또는 하루 변동을 표시: 오르면 초록, 내리면 빨강</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>암호화폐 새로 고침 간격</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>통화 검색</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>시세를 사용할 수 없음</translation>
    </message>
    <message>
        <source>From</source>
        <translation>변환 전</translation>
    </message>
    <message>
        <source>To</source>
        <translation>변환 후</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>암호화폐</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>법정화폐</translation>
    </message>
</context>
<context>
    <name>lumrik::DownloadNotificationSettingsRows</name>
    <message>
        <source>Choose the folder your browser saves downloads to</source>
        <translation>브라우저가 다운로드를 저장하는 폴더 선택</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>파일 다운로드가 끝나면 트레이에 추가 및 폴더에서 보기와 함께 표시</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>끔: Lumrik이 이 폴더를 읽을 수 없습니다. 권한을 확인하거나 다른 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Lumrik이 이 폴더를 볼 수 있을 때까지 꺼짐</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Lumrik이 이 폴더를 볼 수 있도록 허용</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik은 배너를 표시하기 위해 다운로드 폴더에 있는 새 파일의 이름, 크기, 미리보기만 읽습니다.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik이 이 폴더를 볼 수 없습니다</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>폴더 권한을 확인하거나 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>어떤 것도 이 컴퓨터 밖으로 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>다운로드 폴더 사용</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>다른 폴더를 선택하거나 다운로드 폴더로 되돌리세요</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. Lumrik은 이곳에 있는 새 파일의 이름, 크기, 미리보기만 읽으며, 어떤 것도 이 컴퓨터 밖으로 전송되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>통화 바꾸기</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>통화 검색</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>%1에서 변환</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>%1(으)로 변환</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>변환 전</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>변환 후</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>파일 트레이</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>트레이에서 모든 파일 제거</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>놓아서 추가</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>트레이가 비어 있음</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>노치에 파일을 놓아 가까이 두세요</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>파일 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>파일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Lumrik을 종료할 때까지 여기에 남아 있습니다</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>셔플 켬</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>셔플 끔</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>한 곡 반복</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>반복 켬</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>전체 반복</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>반복 끔</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>15초 뒤로</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>15초 앞으로</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>가사 숨기기</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>가사 보기</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>음악 플레이어에서 재생하면
여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>지금 재생 중, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>지금 재생 중, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>한 곡</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>켬</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>얼굴 스캔</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1퍼센트</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>카메라를 찾을 수 없습니다. 노트북 덮개를 열거나 카메라를 연결하세요.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>시간이 너무 오래 걸렸습니다. 조명이 고른 곳에서 화면과 팔 길이 정도 떨어져 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>화면이 잠겨 등록이 중단되었습니다.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>계정에서 카메라를 열 수 없습니다(보통 video 그룹에 속해 있어야 합니다).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>얼굴 인식 잠금 해제 설정</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>로그인 암호</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>얼굴을 등록하려면 로그인할 때 사용하는 암호가 필요합니다. 암호는 시스템이 확인하며, Lumrik은 보관하지 않습니다.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>로그인 암호</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>카메라: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>얼굴 인식 잠금 해제 준비 완료</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>잠금 화면에서 시작하는 방법은 다음과 같습니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>내 얼굴</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>얼굴 인식 잠금 해제 허용</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>얼굴 인식 잠금 해제 건너뛰기</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>건너뛰면 얼굴 인식 잠금 해제가 꺼집니다. 얼굴은 저장된 상태로 남으므로, 나중에 설정 › 잠금 화면에서 켜서 마칠 수 있습니다.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>필요함</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>얼굴 인식 잠금 해제에 필요한 항목 확인 중…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>먼저 얼굴을 등록하세요.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>얼굴 인식 잠금 해제에 필요한 준비가 모두 끝났습니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>얼굴로 잠금 해제</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>컴퓨터로 돌아와 화면을 바라보고 눈을 한 번 깜빡이세요.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>이 컴퓨터에만 보관됩니다</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>얼굴 템플릿은 로그인 키링에 보관됩니다. 아무것도 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>카메라는 몇 초만 사용</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>잠금 화면으로 돌아왔을 때만 사용합니다. 일반 카메라에는 깊이 센서가 없으므로 이 기능은 편의 기능이며, 지문 인식기만큼 안전하지 않습니다.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>얼굴 인식 잠금 해제 설정</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik에 카메라 접근 권한이 없습니다.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>먼저, 로그인 암호</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik은 얼굴을 저장하기 전에 사용자가 이 계정의 소유자인지 확인합니다. 암호는 보관하지 않습니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>로그인 암호</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>카메라를 바라보세요</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>머리를 천천히 움직여 작은 원을 그리세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>카메라 시작 중…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1% 완료</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>얼굴이 저장되었습니다.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>거의 다 됐습니다</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>얼굴 인식 잠금 해제를 시작하려면 아직 권한이 하나 필요합니다.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>얼굴 인식 잠금 해제가 켜졌습니다</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>잠금 화면에서 컴퓨터를 바라보고 눈을 한 번 깜빡이세요. 설정 › 잠금 화면에서 언제든지 변경할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>잠금 화면에서 다른 키 없이 Ctrl 키만 빠르게 두 번 누르세요.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>자동으로도 시작됩니다</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>컴퓨터로 돌아오면 자동으로 사용자의 얼굴을 찾습니다.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>그런 다음 눈을 한 번 깜빡이기</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>얼굴이 인식되면 눈을 깜빡여 세션 잠금을 해제합니다.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Ctrl 키 두 번 누르기</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>모든 준비가 끝났습니다</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>이제 Lumrik이 노치에 있습니다. 여는 방법은 다음과 같습니다.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>노치 위로 포인터를 올리면 열리고, 포인터를 치우면 닫힙니다.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>어디서나 %1 단축키를 누르면 열거나 닫을 수 있습니다.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>트레이 아이콘에서 설정, 알림, 그리고 이 투어를 다시 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>코인이나 주식의 종 아이콘을 클릭하면 가격 알림을 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>꺼 둔 항목: %1. 설정 › 개인정보 보호에서 언제든지 켤 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Lumrik 투어</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>이전 단계를 보여 줍니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>투어를 끝내고 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>투어 건너뛰기</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>투어를 끝냅니다. Esc 키를 눌러도 끝납니다.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>투어를 끝냅니다.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>다음 단계를 보여 줍니다.</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <comment>the stop&apos;s title, where it is in the tour (Part 2 of 5), what the button does</comment>
        <translation>%1, %2. %3</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeController</name>
    <message>
        <source>The charger was unplugged, so your computer can sleep again</source>
        <translation>충전기가 분리되어 컴퓨터가 다시 절전 모드로 전환될 수 있습니다</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>배터리가 %1% 미만이어서 컴퓨터가 다시 절전 모드로 전환될 수 있습니다</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>컴퓨터가 다시 절전 모드로 전환될 수 있습니다</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>절전 방지 종료됨</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>1시간 더</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>절전 방지를 시작하지 못함</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>배터리가 %1% 미만입니다. 충전기를 연결하거나 설정 › 부가 기능에서 변경하세요</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>지금은 컴퓨터가 허용하지 않았습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>컴퓨터를 깨어 있게 하는 중</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>끌 때까지</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>절전 방지 꺼짐</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>여기에는 절전을 막을 logind나 세션 관리자가 실행되고 있지 않습니다. 완전한 데스크톱 세션으로 로그인하세요</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>시스템이 이 계정의 절전 방지를 거부했습니다. 관리자에게 문의하세요</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>절전 방지</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>켜져 있는 동안 컴퓨터가 스스로 절전 모드로 전환되지 않습니다. 덮개를 닫으면 절전 모드로 전환될 수 있습니다. 트레이 메뉴에서도 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>종료 시각</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>오늘, 그 시각이 지났으면 내일</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>디스플레이 켜 두기</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>끄면 컴퓨터가 깨어 있어도 화면이 어두워지거나 꺼질 수 있습니다</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>배터리 잔량</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>배터리 부족 시 중지</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>배터리 사용 중 이 잔량 미만이 되면 종료됩니다</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>전원 분리 시 중지</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>충전기가 분리되면 종료됩니다</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>노치에 표시</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>켜져 있는 동안 닫힌 노치에 컵과 남은 시간 표시</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>어디서나 절전 방지 켜기 또는 끄기</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>컴퓨터가 스스로 절전 모드로 전환되지 않게 합니다</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>끌 때까지 켜짐</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>켜짐 · %1 남음</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>데스크톱의 잠금 화면에는 다른 프로그램의 내용이 표시되지 않으므로 이 항목들은 꺼진 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>잠금 화면에 표시</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>사용할 수 없음: 이 데스크톱의 잠금 화면 위에는 아무것도 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>잠금 화면의 음악 컨트롤</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>데스크톱의 잠금 화면에 플레이어 자체 컨트롤이 표시됩니다</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>얼굴 인식 잠금 해제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>이 카메라용으로 등록…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>다시 등록</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>등록…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>돌아오면 자동으로 시작</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>포인터를 움직이거나 키를 누르거나 디스플레이를 깨우면 빠른 스캔이 시작됩니다</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>내 얼굴</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>자동(%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1(연결 안 됨)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>마켓</translation>
    </message>
</context>
<context>
    <name>lumrik::MediaKeyNotificationView</name>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>가사 불러오는 중</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>가사 없음</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>연주곡</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicSettingsContent</name>
    <message>
        <source>When on, browser playback only appears for music services (%1, and more). Music apps are unaffected.</source>
        <translation>켜면 브라우저 재생은 음악 서비스(%1 등)에서만 표시됩니다. 음악 앱에는 영향을 주지 않습니다.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Spotify 등의 음악 앱과 브라우저의 음악 사이트에서 작동하며 자동으로 감지됩니다. 앱을 선택할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>음악 모듈</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>노치에 음악 플레이어 표시</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>가사 버튼 표시</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>동기화된 가사, 표시할 때만 가져옴</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>출력 장치 버튼 표시</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>음악 페이지에서 소리를 재생할 장치 선택</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>재생 자동 감지</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>재생이 감지되면 음악으로 전환</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>브라우저 재생</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>음악 사이트만</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>브라우저의 동영상 및 기타 사이트 무시</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, 음소거됨</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>이 컴퓨터에서 이 출력의 음량을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>이 출력에서는 사용할 수 없음</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>소리 음소거를 해제합니다</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>소리를 음소거합니다</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>숨김: Lumrik은 내장 디스플레이에만 표시됩니다</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>카메라 노치가 있는 내장 디스플레이</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>내장 디스플레이</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>주 디스플레이</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>외장 디스플레이</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>아일랜드는 상단 가장자리 중앙 바로 아래에 떠 있습니다. 각 스타일의 크기와 위치는 위의 크기 및 위치에서 설정합니다. 설정하지 않은 디스플레이는 카메라 노치가 있는 디스플레이, 없으면 주 디스플레이에 노치를 표시합니다.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>%1의 스타일</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>노치</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>내장 디스플레이에서만</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>내장 디스플레이가 켜져 있는 동안 다른 디스플레이에는 아무것도 표시하지 않습니다. 덮개를 닫으면 위의 선택이 적용됩니다</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>배터리 사용 중 %1일 때</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>실시간 활동</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>일어나는 동안 닫힌 노치에 표시되는 항목입니다. 스위치를 끄면 해당 확인이 완전히 중지됩니다.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>시계 타이머</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Lumrik에 읽기 권한이 허용될 때까지 꺼짐</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik이 시계 타이머를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>컴퓨터에서 시계 타이머 폴더에 대한 읽기 권한을 허용해야 합니다. 폴더를 열고 Lumrik에 읽기 권한을 준 후 다시 돌아오세요.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>음량 및 밝기</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>변경하는 동안 수준 표시</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>충전기를 연결하면 배터리 잔량 표시</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>배터리 알림</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>알림 소리와 함께 노치 아래에 알림으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>충전기 연결 해제됨</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>컴퓨터가 배터리로 작동하기 시작할 때</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>배터리 부족</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>충전 완료</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>연결된 상태에서 배터리가 가득 찼을 때</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>%1에 기록된 타이머를 카운트다운합니다</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik은 그 폴더의 타이머만 읽습니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>알림 닫기</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>모든 모듈이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>설정에서 모듈을 켜세요.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>놓은 파일을 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>배너</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>발생할 때 노치 안이나 아래에 표시됩니다. 가격 알림과 회의 알림은 가격 알림과 캘린더에서 설정합니다.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>알림 소리</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>알림이 나타날 때 재생</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>테스트 알림</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>노치 아래에 소리와 함께 샘플 배너 표시</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>가격 알림과 회의 알림은 노치 아래에 나타납니다. 소리는 데스크톱의 이벤트 소리 음량을 따르며, 이벤트 소리가 꺼져 있으면 울리지 않습니다.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>가격 알림과 회의 알림은 노치 아래에 나타납니다. 소리는 데스크톱의 이벤트 소리 음량을 따릅니다. 데스크톱의 사운드 설정에서 이벤트 소리가 꺼져 있어 소리가 나지 않습니다.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Lumrik 알림입니다</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>가격 알림과 회의 알림은 이렇게 보입니다</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>얼굴 인식 잠금 해제 건너뛰기</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Lumrik 사용 시작</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>투어 건너뛰기</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>투어 닫기</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Lumrik에 오신 것을 환영합니다</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>나에게 맞게 설정하기</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>노치에 표시할 항목을 고르세요. 모두 나중에 설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>팔로우할 코인</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>트레이 아이콘</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>모듈</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>가격 알림 설정</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>가격 알림, %1개 활성</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>%1 알림</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>현재 %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>한 번 알린 후 발동됨 상태로 유지</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>가격이 목표를 넘을 때마다 알림(최대 한 시간에 한 번)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>목표 가격</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>알림이 꺼져 있어 노치 아래에만 표시됩니다.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>알림 다시 켜기</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>알림 삭제</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>반복</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>헤드폰 및 Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>헤드폰과 스피커가 연결되면 배터리 잔량과 함께 표시하기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>다운로드 배너</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>다운로드가 끝나면 알려 주기 위해 필요합니다. 새 파일의 이름, 크기, 미리보기만 읽습니다.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>응답을 기다리는 중</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>처음부터 개인정보 보호를 고려한 설계</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>시세, 음악, 노치는 아무 권한 없이 작동합니다.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>필요할 때만 요청</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>얼굴 인식 잠금 해제, 창 전환기 또는 가격 알림을 켜면 Lumrik이 먼저 권한이 필요한 이유를 알려 줍니다.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>이 컴퓨터에만 보관됩니다</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>파일, 음악, 캘린더, 카메라는 이 컴퓨터에 그대로 남습니다. 시세는 공개된 시장 데이터이며, 계정 없이 가져옵니다.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>몇 가지 권한</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>시세, 음악, 노치에는 권한이 필요 없습니다. 아래 기능은 켜져 있으며, 작동하려면 사용자의 허락이 필요합니다.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>파일, 음악, 캘린더, 카메라는 이 컴퓨터에 그대로 남습니다</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>익명 사용 횟수 공유</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>어떤 페이지를 보았는지 같은 몇 가지 횟수가 Lumrik 개선에 도움이 됩니다. 읽거나 재생하거나 입력한 내용은 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>설정 › 개인정보 보호에서 모든 권한과 변경 위치를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>허용되지 않음</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>지금은 꺼짐</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>여기서 권한을 건너뛰면 설정 › 개인정보 보호에서 켤 때까지 꺼진 상태로 유지됩니다. 그곳에 모든 권한이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a permission&apos;s row as a screen reader reads its answer: the permission, the answer</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ProgressBarView</name>
    <message>
        <source>Playback position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>총 %2 중 %1</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>화면 잠그는 중…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>절전 모드로 전환하는 중…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>앱 %n개를 종료하고 절전 모드로 전환하는 중…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>앱 %n개를 종료하고 화면을 잠그는 중…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>앱 %n개를 종료하는 중…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>없음</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>%n초 후 진행합니다. 지금 진행하려면 %1 키를 누르세요</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>%2개 중 %1개 남음…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>%1을(를) 기다리는 중</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>%1 외 앱 %n개를 기다리는 중</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>저장할지 묻고 있을 수 있습니다. 강제 종료하지 않습니다</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>그래도 절전</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>그래도 잠금</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>종료할 앱 없음</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>파일 관리자, Lumrik, 열어 두는 앱은 그대로 유지됩니다</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>앱 %n개 종료함</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>컴퓨터가 절전 모드로 전환되지 않았습니다</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>시스템이 절전을 거부했습니다. 데스크톱의 절전 기능을 사용하세요</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>모두 종료 후 절전</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>앱은 닫기 버튼을 누른 것처럼 종료 요청을 받습니다. 저장할지 묻는 앱이 있으면 응답할 때까지 컴퓨터가 깨어 있으며, 강제 종료는 하지 않습니다. 깨어 있게 하려면 배너를 닫으세요. 파일 관리자와 Lumrik은 항상 열려 있습니다.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>단축키 하나로 열려 있는 모든 앱을 종료한 다음 컴퓨터를 절전 모드로 전환</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>모든 앱이 종료되면 컴퓨터가 절전 모드로 전환됩니다</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>디스플레이가 꺼지고 화면이 잠기며, 다운로드와 음악은 계속됩니다</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>앱만 종료</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>카운트다운 중에 다시 누르면 건너뜁니다</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>종료 후</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>실행 중인 다른 앱 없음</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>실행 중인 앱 추가</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>열어 두기</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>여기에 있는 앱은 계속 실행됩니다</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>%1도 종료</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>최근 색상</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>최근 쌍: %1에서 %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>공지</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>업데이트 권장</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>이 버전의 Lumrik은 오래되었습니다. 업데이트하면 최신 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>허용…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Lumrik 설정</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>노치 공유하기</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>X나 다른 곳에 올릴 수 있는 노치 이미지입니다.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>지금 재생 중인 노래 표시</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>X에 게시</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>카드에 지금 재생 중인 노래가 표시됩니다. 그 밖의 내용은 모두 공개 시세 또는 샘플입니다.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>카드에는 공개 시세와 샘플만 들어갑니다. 캘린더와 음악에는 가상의 하루와 노래가 표시됩니다.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>카드 저장</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>카드 미리 보기: %1 페이지의 노치</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>카드 미리 보기: %1 페이지의 노치, %2 포함</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>이미지가 복사되었습니다 — 게시물에 붙여넣으세요(Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>이미지가 복사되었습니다.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>이미지가 저장되었습니다.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>이미지를 만들 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>복사되지 않음. 다시 복사해 보세요.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>노치 공유하기</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>차트가 오프라인입니다</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>시세 차트</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>주식</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>내 주식</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>주식 검색</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>이름 또는 심볼로 추가(예: Apple, 0700.HK)</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>닫힌 노치의 주식</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>닫힌 노치에서 코인과 함께 주식이 번갈아 표시됩니다.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>닫힌 노치의 주가</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>닫힌 노치에 주식과 변동 표시</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>주식 시장 데이터</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>시세는 이 컴퓨터가 Yahoo Finance에 요청하고, Lumrik 시세 서비스를 예비로 사용합니다. 주식의 시장이 열려 있는 동안에만 업데이트됩니다. 미국 외 대부분의 시장은 약 15분 지연됩니다. 마지막 시세는 이 컴퓨터에 보관되므로 오프라인에서도 표시됩니다.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>새로 고침 간격</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>열린 시장을 업데이트하고 주식 알림을 확인하는 빈도</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>주식 알림</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>주식 페이지의 종으로 알림을 설정하세요. 알림은 가격 알림 페이지의 가격 알림 스위치를 따릅니다.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>아직 주식이 없습니다</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>아래에서 검색하여 추가하세요.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 아래로 이동</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>목록이 가득 찼습니다</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>다른 주식을 추가하려면 하나를 제거하세요.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>지금은 검색을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>팔로우 중</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>주식 알림 없음</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>주식이 가격을 넘으면 알림</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>알림 조건</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>알림 삭제</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>주식 새로 고침 간격</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>차트 기간</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>파일을 엽니다</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>형식 변환</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>트레이에서 제거</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>트레이 비우기</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>너무 큼</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>변환되지 않음: 문서가 %1페이지를 넘습니다.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>변환 중지됨: 한 시간이 넘게 걸렸습니다.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>변환 중지됨: 결과가 디스크 공간을 너무 많이 차지합니다.</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+페이지</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>관심 목록에서 제거</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>이미 관심 목록에 있음</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>관심 목록에 추가</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, 관심 목록에 있음</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>아직 코인이 없습니다. 아래에서 추가하면 노치에 표시됩니다.</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>관심 목록</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>관심 목록</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>코인 추가</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>코인을 드래그하여 순서를 바꾸세요. 검색하면 주요 거래소의 코인과 탈중앙화 거래소의 토큰을 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>코인 %1 / %2</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>관심 목록이 가득 찼습니다</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>이름 또는 심볼로 코인 추가</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>인기</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Lumrik에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>드디어 노치가 할 일이 생겼습니다: 암호화폐, 주식, 음악을 포인터만 올리면 바로 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>마켓</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>팔로우하는 코인과 주식의 시세와 1일 차트.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>재생 중인 항목의 아트워크와 컨트롤.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>통화와 코인을 포인터만 올려 바로 변환합니다.</translation>
    </message>
</context>
</TS>
