<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>Ambrosk のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>状態...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>転送元</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>%s を接続してください。</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>%s への転送の準備ができました。</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>iPod を探しています...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>iPod が見つかりません。
iPod を接続し、ドライブがマウントされるまでお待ちください。</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Zune ソフトウェアが見つかりません。
先に Zune ソフトウェアをダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>%s に転送するファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>ファイルは転送されませんでした。
接続が切断された可能性があります。
もう一度転送して結果を確認してください。</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>%1 個のファイルを転送しました。
%2
残りのファイルは後で転送できます。</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>すべてのファイルを転送しました。
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>PSP を取り外して、お楽しみください。</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>%s の空き容量が不足しています。
%s のファイルを削除するか、転送するファイルを減らしてください。</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>iPod を取り外す前に、安全な取り外しを行ってください。</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Zune を PC に接続し、Zune ソフトウェアと同期してください。</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>これらのファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>転送が完了しました。</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>PSP を安全に取り外せませんでした: ドライブが使用中か、システムのディスク サービス (udisks2) に接続できません。
取り外す前にファイル マネージャーで取り出してください。</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>開くときにエラーが発生しました：</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>ファイルの種類 (%1) は %2 でサポートされていません。</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>%2 のファイル %1 を開くときにエラーが発生しました。</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>%1 との接続が切断されました。</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>転送はキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>ファイル エラーが発生しました。</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>ファイル エラー: %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk は Orvex Software が開発・発行しています。無断複製・転載を禁じます。</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk は Tamsel Media が開発・発行しています。無断複製・転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>選択したファイルをキューに追加</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>選択したファイルをキューから外す</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>キュー内のファイルをそれぞれのデバイスに送信</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>転送を停止</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>送信するファイル</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>キュー内のファイルとデバイス上のファイル</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>転送先デバイス</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>転送の進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>%1 から追加されたファイル: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>追加されませんでした: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>送信されていません (キャンセル)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>送信されていません</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>スキップ: この名前のファイルが既にデバイスにあります。</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>転送を停止しました。</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>キューにありません</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>キューにあります</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>デバイス上</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Web ブラウザーを開けませんでした。ページのアドレス:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>転送完了</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>転送に成功したファイル</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>転送に失敗したファイル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>転送完了</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>転送に成功したファイル</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>転送に失敗したファイル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>転送先デバイス</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>ファイルは転送されませんでした: これらの名前のファイルが既にデバイスにあります。</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>転送サイズ</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>空き容量</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>使用容量</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP ドライブ</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>転送サイズ</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>空き容量</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>使用容量</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>iPod のデータベースを読み取れません。
iPod には何も送信されず、データベースはそのまま残ります。</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>libgpod がないと iPod を使用できません。
パッケージ libgpod4 をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod:</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>転送完了時に Zune ソフトウェアを起動する</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>ファイルは Zune ソフトウェアのライブラリに追加されます。</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>転送完了時に Zune ソフトウェアを起動する</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>このコンピューター上のファイルです。</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>ローカル フォルダーには転送できません。ファイルをデバイスに転送するには、タスクから Ambrill を起動してください。</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定ページ</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>転送時に同じ名前のファイルがある場合</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書きする</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更する</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップする</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>転送時に同じ名前のファイルがある場合</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書きする</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更する</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップする</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>転送完了時</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod を接続したままにする</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod を安全に取り外す</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>転送完了時</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod を接続したままにする</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod を安全に取り外す</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>転送完了時</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB デバイスを安全に取り外す</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB デバイスを接続したままにする</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>転送完了時</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB デバイスを安全に取り外す</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB デバイスを接続したままにする</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Zune ライブラリへのファイルの追加方法</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>コピーしない (Tamsel の出力フォルダーを Zune の監視フォルダーに追加)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>既存の Zune 監視フォルダーにファイルをコピーする</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Zune ライブラリへのファイルの追加方法</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>コピーしない (Tamsel の出力フォルダーを Zune の監視フォルダーに追加)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>コピーしない (Orvex の出力フォルダーを Zune の監視フォルダーに追加)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>既存の Zune 監視フォルダーにファイルをコピーする</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Zune ソフトウェアをダウンロードしてインストールしてください。</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>ポータブル プレーヤー (MTP)：ファイルはプレーヤーのビデオ フォルダーに転送されます。</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>ポータブル プレーヤー (MTP)：ファイルはプレーヤーのビデオ フォルダーに転送されます。</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>別の転送 (プロセス %1) がキュー内のファイルを処理しています。終了してから Ambrosk をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>これらのファイルをどのデバイスに送信しますか?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (準備完了)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (未接続)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (プロファイルを読み取れません)</translation>
    </message>
</context>
</TS>
